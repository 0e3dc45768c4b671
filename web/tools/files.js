// The files of the built page, as the address path each is served at
// (icons/x.png), sorted: what the offline copy keeps and the download adds
// up. Precompressed copies beside them (x.js.br, x.js.gz) are the server's
// other forms of the same file, not files of their own.
'use strict';
const fs = require('fs');
const path = require('path');

const encodings = [['br', '.br'], ['gzip', '.gz']];  // the server's preference

function pageFiles(dir, under = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(dir, under), { withFileTypes: true })) {
    const name = under ? under + '/' + entry.name : entry.name;
    if (entry.isDirectory()) files.push(...pageFiles(dir, name));
    else if (entry.isFile() && !encodings.some(([, ext]) => name.endsWith(ext))) files.push(name);
  }
  return files.sort();
}

module.exports = { pageFiles, encodings };
