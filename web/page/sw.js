// The offline copy: every file of the page is kept in the browser's cache at
// the first visit, and served from there afterwards, so the game starts and
// plays with no network. A new build has a new version and a new file list
// (both written in when the page is built); it replaces the old copy whole.
'use strict';

const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = 'sweet-rings-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('sweet-rings-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page itself is asked for with its settings in the address; the copy
// kept is the one without.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: request.mode === 'navigate' })
      .then((kept) => kept || fetch(request))));
});
