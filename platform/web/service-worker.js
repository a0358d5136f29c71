// Keeps the page's files, so that it opens and works without a network once
// it has been loaded. The list is the page's whole folder.
'use strict';
const Files = ['./', 'index.html', 'page.css', 'page.js', 'velmarind.js', 'velmarind.wasm',
  'velmarin-commands.js', 'velmarin-commands.wasm', 'manifest.webmanifest', 'icon-32.png', 'icon-128.png',
  'icon-256.png'];
const Store = 'velmarind-1.60';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Store).then((cache) => cache.addAll(Files)));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((key) => key !== Store).map((key) => caches.delete(key)))));
});
self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request).then((kept) => kept || fetch(event.request)));
});
