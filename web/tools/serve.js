// A small static server for the built page:
//   node web/tools/serve.js DIR [PORT] [--lan]
// On localhost only, unless --lan: then on every address of the machine,
// for a phone on the same network, with the addresses to open printed.
// WebAssembly needs its own type to be compiled as it arrives, and a
// service worker its script as JavaScript. A file with a precompressed
// copy beside it (x.br, x.gz) is sent as that copy to a browser that takes
// it; every answer carries a validator, so the browser's second look at an
// unchanged file costs no body.
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { encodings } = require('./files');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// What the browser takes, by the server's preference, as [name, suffix].
function accepted(header) {
  const takes = new Set(String(header || '').split(',').map((e) => e.split(';')[0].trim()));
  return encodings.filter(([name]) => takes.has(name));
}

// The file to send for `file`: its precompressed copy when there is one the
// browser takes.
function choose(file, acceptEncoding, done) {
  const tries = [...accepted(acceptEncoding).map(([name, ext]) => [name, file + ext]), [null, file]];
  const next = (i) => fs.stat(tries[i][1], (err, st) => {
    if (!err && st.isFile()) done(null, tries[i][1], tries[i][0], st);
    else if (i + 1 < tries.length) next(i + 1);
    else done(err || new Error('not a file'));
  });
  next(0);
}

function serve(dir, port, host = '127.0.0.1') {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file;
    try {
      file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    choose(file, req.headers['accept-encoding'], (err, sent, encoding, st) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const tag = `"${st.size.toString(36)}-${st.mtimeMs.toString(36)}"`;
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',  // asked again each visit; the offline copy is the worker's
        ETag: tag,
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = st.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(sent).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// The machine's own addresses on its networks (IPv4, not loopback).
function networkAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

module.exports = { serve, accepted, networkAddresses };

if (require.main === module) {
  const args = process.argv.slice(2);
  const lan = args.includes('--lan');
  const [dir = 'build/web', port = '8080'] = args.filter((a) => a !== '--lan');
  serve(dir, Number(port), lan ? '0.0.0.0' : '127.0.0.1').then((s) => {
    const at = s.address().port;
    console.log(`Sweet Rings on http://localhost:${at}/ (Ctrl-C stops)`);
    if (!lan) return;
    const addresses = networkAddresses();
    if (addresses.length === 0) console.log('No network address found: is the machine on a network?');
    for (const a of addresses) console.log(`On a phone on the same network: http://${a}:${at}/`);
    console.log('A browser keeps no offline copy for a plain-HTTP address other than localhost: ' +
                'the game plays, and the page says so.');
  }).catch((e) => {
    console.error('serve: ' + e.message);
    process.exit(1);
  });
}
