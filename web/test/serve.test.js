// The page's local server: the precompressed copy the browser takes, the
// types a browser needs, validators, and nothing outside the page's folder.
//   node --test web/test/serve.test.js   (scripts/web.sh test runs it)
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../tools/serve');

function get(port, url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: url, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers,
                                    body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

describe('the local server', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sweet-serve-'));
  const code = Buffer.from('x'.repeat(1000));
  let server;
  let port;
  before(async () => {
    fs.writeFileSync(path.join(dir, 'game.wasm'), code);
    fs.writeFileSync(path.join(dir, 'game.wasm.br'), zlib.brotliCompressSync(code));
    fs.writeFileSync(path.join(dir, 'game.wasm.gz'), zlib.gzipSync(code));
    fs.writeFileSync(path.join(dir, 'page.js'), 'plain');  // no copies beside it
    fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html>');
    server = await serve(dir, 0);
    port = server.address().port;
  });
  after(() => {
    server.close();
    fs.rmSync(dir, { recursive: true });
  });

  it('sends the copy the browser takes, by its preference, with the file\'s own type', async () => {
    for (const [accepts, file, encoding] of [
      ['gzip, deflate, br', 'game.wasm', 'br'],
      ['gzip', 'game.wasm', 'gzip'],
      ['br;q=1.0, gzip;q=0.8', 'game.wasm', 'br'],
      ['identity', 'game.wasm', undefined],
      ['', 'game.wasm', undefined],
      ['gzip, br', 'page.js', undefined],
    ]) {
      const res = await get(port, '/' + file, { 'accept-encoding': accepts });
      assert.equal(res.status, 200);
      assert.equal(res.headers['content-encoding'], encoding, `${file} for "${accepts}"`);
      assert.equal(res.headers.vary, 'Accept-Encoding');
      const body = encoding === 'br' ? zlib.brotliDecompressSync(res.body)
        : encoding === 'gzip' ? zlib.gunzipSync(res.body) : res.body;
      assert.deepEqual(body, fs.readFileSync(path.join(dir, file)));
    }
    const wasm = await get(port, '/game.wasm');
    assert.equal(wasm.headers['content-type'], 'application/wasm');
  });

  it('answers a second look at an unchanged file without its body', async () => {
    const first = await get(port, '/game.wasm', { 'accept-encoding': 'br' });
    const again = await get(port, '/game.wasm', { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
  });

  it('serves the folder\'s page, and nothing outside the folder', async () => {
    assert.equal((await get(port, '/')).headers['content-type'], 'text/html; charset=utf-8');
    assert.equal((await get(port, '/missing.js')).status, 404);
    for (const url of ['/../' + path.basename(dir) + '-not/x', '/%2e%2e/etc/passwd', '/%E0%A4%A']) {
      assert.ok([400, 403, 404].includes((await get(port, url)).status), url);
    }
  });
});
