// The page's service worker (service-worker.js), which keeps its files for
// visits without a network, and its updates: the browser checks the worker's
// file whenever the page is opened; a page built anew brings a new worker,
// which keeps the new files and then waits. The page then says that a new
// version is ready; its Reload lets the new worker take over and reloads the
// page from it (asking first, as any reload does, when the season has unsaved
// changes).
'use strict';

function offerUpdate(registration) {
  // A worker waiting beside the one that serves this page (on a first visit
  // there is none to wait for).
  if (!registration.waiting || !navigator.serviceWorker.controller) return;
  const notice = document.getElementById('update');
  notice.hidden = false;
  document.getElementById('update-reload').onclick = () => {
    if (!registration.waiting) return location.reload();  // taken over from another tab
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    registration.waiting.postMessage('take-over');
  };
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').then((registration) => {
    offerUpdate(registration);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') offerUpdate(registration);
      });
    });
  }).catch(() => {});
}
