// The files of the built page, as the address path each is served at
// (icons/x.png), sorted: what the offline copy keeps and the download adds up.
'use strict';
const fs = require('fs');
const path = require('path');

function pageFiles(dir, under = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(dir, under), { withFileTypes: true })) {
    const name = under ? under + '/' + entry.name : entry.name;
    if (entry.isDirectory()) files.push(...pageFiles(dir, name));
    else if (entry.isFile()) files.push(name);
  }
  return files.sort();
}

module.exports = { pageFiles };
