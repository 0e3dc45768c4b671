// The WebAssembly build run headless under node, on every recorded run of
// tests/reference (their first line gives the scene, the seed and the ad
// service): its dumps must be the desktop's.
//
// The runs in `identical` must match byte for byte. The others may differ
// in the last bits of a real number: the browser's sine, cosine and arc
// tangent are not the desktop's C library's, and a direction of 112.39245826787726
// can come out as ...27. Anything else (a string, a whole number, a key, a
// count, a real off by more than a rounding) is a failure.
//   node --test web/test/
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(__dirname, '../..');
const webDir = process.env.SWEET_WEB_DIR || path.join(root, 'build/web');
const reference = path.join(root, 'tests/reference');

// One per world at least, with ad events, and the front scenes.
const identical = ['splash', 'splash_sim_ads', 'main_menu', 'map_back', 'level14_seed10',
                   'level22_skilled_seed25', 'level31_sim_ads', 'level35_seed8'];

function play(name) {
  const script = path.join(reference, name + '.script');
  const args = fs.readFileSync(script, 'utf8').split('\n')[0].replace(/^# args: /, '').split(' ');
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'sweet-web-ref-'));
  return new Promise((resolve, reject) => {
    execFile(process.execPath, ['--no-experimental-fetch', path.join(webDir, 'sweet-rings.js'),
                                '--headless', ...args, '--save-dir', save, '--script', script],
             { maxBuffer: 256 << 20 }, (err, stdout, stderr) => {
               fs.rmSync(save, { recursive: true, force: true });
               if (err) reject(new Error(name + ': ' + err.message + '\n' + stderr));
               else resolve(stdout);
             });
  });
}

// Where two dumps part beyond a rounding of their reals, or null.
function parting(want, got, at = '') {
  if (typeof want === 'number' && typeof got === 'number') {
    if (Number.isInteger(want) && Number.isInteger(got) && want === got) return null;
    const close = Math.abs(want - got) <= 1e-9 * Math.max(1, Math.abs(want));
    return close ? null : `${at}: recorded ${want}, now ${got}`;
  }
  if (typeof want !== typeof got || Array.isArray(want) !== Array.isArray(got) ||
      (want === null) !== (got === null)) {
    return `${at}: recorded ${JSON.stringify(want)}, now ${JSON.stringify(got)}`;
  }
  if (want === null || typeof want !== 'object') {
    return want === got ? null : `${at}: recorded ${JSON.stringify(want)}, now ${JSON.stringify(got)}`;
  }
  const keys = new Set([...Object.keys(want), ...Object.keys(got)]);
  if (Array.isArray(want) && want.length !== got.length) {
    return `${at}: ${want.length} recorded, ${got.length} now`;
  }
  for (const k of keys) {
    const p = parting(want[k], got[k], at + '/' + k);
    if (p) return p;
  }
  return null;
}

const runs = fs.readdirSync(reference).filter((f) => f.endsWith('.script'))
  .map((f) => f.slice(0, -'.script'.length)).sort();

describe('headless under node, as on the desktop', { concurrency: os.cpus().length }, () => {
  it('has the runs it names', () => {
    for (const name of identical) assert.ok(runs.includes(name), name);
  });
  for (const name of runs) {
    it(name, { timeout: 120000 }, async () => {
      const recorded = zlib.gunzipSync(fs.readFileSync(path.join(reference, name + '.dumps.gz')))
        .toString();
      const now = await play(name);
      if (identical.includes(name)) {
        assert.ok(now === recorded, name + ' is not byte for byte the recorded run');
        return;
      }
      const want = recorded.trimEnd().split('\n');
      const got = now.trimEnd().split('\n');
      assert.equal(got.length, want.length, 'dumps');
      for (let i = 0; i < want.length; ++i) {
        const p = parting(JSON.parse(want[i]), JSON.parse(got[i]));
        assert.equal(p, null, `dump ${i + 1}`);
      }
    });
  }
});
