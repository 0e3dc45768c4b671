// Packs the game's art, sounds and font into the page's data files, in the
// order a player needs them (web/packs.json), and writes the list of where
// each file lies (sweet-rings.data.json), which the page reads first:
//   node web/tools/pack.js ASSETS OUT
// The first pack is sweet-rings.data, the others sweet-rings-NAME.data.
'use strict';
const fs = require('fs');
const path = require('path');
const { pageFiles } = require('./files');

// The asset folder's files the game reads: its icons are the page's own.
const gameFolders = ['fonts', 'images', 'sounds'];

// A file name pattern: * and ? within a folder, [...] a set of characters.
function globToRegExp(glob) {
  let re = '';
  for (let i = 0; i < glob.length; ++i) {
    const c = glob[i];
    if (c === '*') re += '[^/]*';
    else if (c === '?') re += '[^/]';
    else if (c === '[') {
      const end = glob.indexOf(']', i);
      if (end < 0) throw new Error('unclosed [ in ' + glob);
      re += glob.slice(i, end + 1);
      i = end;
    } else re += c.replace(/[.+^${}()|\\]/g, '\\$&');
  }
  return new RegExp('^' + re + '$');
}

// Each file into the first pack that names it, else the one marked rest;
// packs in their order, their files sorted, empty packs dropped.
function assign(packs, files) {
  const rest = packs.filter((p) => p.rest);
  if (rest.length !== 1) throw new Error('exactly one pack must take the rest');
  const tests = packs.map((p) => p.patterns.map(globToRegExp));
  const into = packs.map(() => []);
  for (const f of files) {
    let at = tests.findIndex((t) => t.some((re) => re.test(f)));
    if (at < 0) at = packs.indexOf(rest[0]);
    into[at].push(f);
  }
  return packs.map((p, i) => ({ name: p.name, files: into[i].sort() }))
    .filter((p) => p.files.length > 0);
}

const packFile = (index, name) => (index === 0 ? 'sweet-rings.data' : `sweet-rings-${name}.data`);

function writePacks(assets, out, packs) {
  const list = [];
  packs.forEach((pack, index) => {
    const file = packFile(index, pack.name);
    const parts = [];
    const files = [];
    let at = 0;
    for (const f of pack.files) {
      const bytes = fs.readFileSync(path.join(assets, f));
      files.push({ filename: '/assets/' + f, start: at, end: at + bytes.length });
      parts.push(bytes);
      at += bytes.length;
    }
    fs.writeFileSync(path.join(out, file), Buffer.concat(parts));
    list.push({ name: pack.name, file, size: at, files });
  });
  fs.writeFileSync(path.join(out, 'sweet-rings.data.json'), JSON.stringify({ packs: list }));
  return list;
}

module.exports = { globToRegExp, assign };

if (require.main === module) {
  const [assets, out] = process.argv.slice(2);
  if (!assets || !out) {
    console.error('usage: node web/tools/pack.js ASSETS OUT');
    process.exit(2);
  }
  const { packs } = JSON.parse(fs.readFileSync(path.join(__dirname, '../packs.json'), 'utf8'));
  const files = pageFiles(assets).filter((f) => gameFolders.includes(f.split('/')[0]));
  fs.mkdirSync(out, { recursive: true });
  for (const p of writePacks(assets, out, assign(packs, files))) {
    console.log(`${p.file}: ${p.files.length} files, ${(p.size / 1e3).toFixed(0)} KB`);
  }
}
