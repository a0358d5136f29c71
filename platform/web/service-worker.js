// Keeps the page's files, so that it opens and works without a network once
// it has been loaded. scripts/web/page.sh writes the two lines below: the
// page's files, and the store named after a hash of them, so that a page
// built anew is a new worker with a store of its own. The browser checks this
// file when the page is opened; a new worker waits until the page says it may
// take over (the page offers a Reload), then drops the stores before it.
'use strict';
const Files = ['./'];
const Store = 'velmarind';

self.addEventListener('install', (event) => {
  // Past the browser's own cache: every file as the server has it now.
  event.waitUntil(caches.open(Store).then((cache) =>
    cache.addAll(Files.map((file) => new Request(file, { cache: 'reload' })))));
});
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== Store).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request, { cacheName: Store }).then((kept) => kept || fetch(event.request)));
});
