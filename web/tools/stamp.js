// Writes the sizes of the files before the first frame into the built
// page's code, then the offline copy's file list and version into its
// service worker: every file of the page, in its folders too, with the
// SHA-256 of each, and a version that changes whenever any of them does.
//   node web/tools/stamp.js DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { pageFiles } = require('./files');

const dir = process.argv[2];
const worker = path.join(dir, 'sw.js');

// The page's loading bar counts the files before the first frame by
// their own sizes.
const page = path.join(dir, 'page.js');
const barred = ['sweet-rings.wasm', 'sweet-rings.data', 'sweet-rings.data.json'];
const sizes = Object.fromEntries(barred.map((f) => [f, fs.statSync(path.join(dir, f)).size]));
fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace("'__SIZES__'", JSON.stringify(sizes)));

const files = pageFiles(dir).filter((f) => f !== 'sw.js');
const version = crypto.createHash('sha256');
const list = [['./', '']];  // the page itself, as index.html is asked for by its folder
for (const f of files) {
  const bytes = fs.readFileSync(path.join(dir, f));
  const hash = crypto.createHash('sha256').update(bytes).digest('hex');
  version.update(f).update(hash);
  list.push([f, hash]);
}
const text = fs.readFileSync(worker, 'utf8')
  .replace("'__VERSION__'", JSON.stringify(version.digest('hex').slice(0, 16)))
  .replace('__FILES__', JSON.stringify(list));
fs.writeFileSync(worker, text);
