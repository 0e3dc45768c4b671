// The offline copy: every file of the page is kept in the browser's cache,
// and served from there afterwards, so the game starts and plays with no
// network. A build has a version and a list of its files with a digest of
// each (both written in when the page is built). The copy of a version is
// made whole before it is used: from the files the page fetched on its
// first visit (left in 'sweet-rings-incoming'), from an older copy where a
// file did not change, else from the network; a file whose digest is not
// the list's (a newer build on the server) fails the whole copy, and the
// old one stays. Nothing is fetched twice.
'use strict';

const VERSION = '__VERSION__';
const FILES = __FILES__;  // [address, SHA-256 in hex, or '' for the page itself]
const CACHE = 'sweet-rings-' + VERSION;
const INCOMING = 'sweet-rings-incoming';

async function digest(response) {
  const bytes = await response.clone().arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// This version's file from what the browser holds already, or fetched.
async function findFile(url, hash) {
  if (hash) {
    for (const name of await caches.keys()) {
      if (!name.startsWith('sweet-rings-') || name === CACHE) continue;
      const kept = await (await caches.open(name)).match(url);
      if (kept && kept.ok && await digest(kept) === hash) return kept;
    }
  }
  const response = await fetch(url, { cache: 'no-cache' });
  if (!response.ok) throw new Error(url + ': ' + response.status);
  if (hash && await digest(response) !== hash) throw new Error(url + ' is of another build');
  return response;
}

async function install() {
  const cache = await caches.open(CACHE);
  for (const [url, hash] of FILES) {
    if (!(await cache.match(url))) await cache.put(url, await findFile(url, hash));
  }
  await caches.delete(INCOMING);
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

// The new copy is whole: the old ones go.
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
