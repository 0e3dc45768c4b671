// Writes the offline copy's file list and version into the built page's
// service worker: every file of the page, and a version that changes
// whenever any of them does.
//   node web/tools/stamp.js DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const dir = process.argv[2];
const worker = path.join(dir, 'sw.js');
const files = fs.readdirSync(dir).filter((f) => f !== 'sw.js' && fs.statSync(path.join(dir, f)).isFile())
  .sort();
const hash = crypto.createHash('sha256');
for (const f of files) hash.update(f).update(fs.readFileSync(path.join(dir, f)));
const list = ['./', ...files];
const text = fs.readFileSync(worker, 'utf8')
  .replace("'__VERSION__'", JSON.stringify(hash.digest('hex').slice(0, 16)))
  .replace('__FILES__', JSON.stringify(list));
fs.writeFileSync(worker, text);
