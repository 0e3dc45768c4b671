// Puts the page's style sheet into the built index.html, so the loading
// screen is drawn with the page's first bytes instead of waiting for a
// second file:
//   node web/tools/inline-css.js DIR
'use strict';
const fs = require('fs');
const path = require('path');

const dir = process.argv[2];
const page = path.join(dir, 'index.html');
const css = fs.readFileSync(path.join(dir, 'style.css'), 'utf8');
const link = '<link rel="stylesheet" href="style.css">';
const html = fs.readFileSync(page, 'utf8');
if (!html.includes(link)) throw new Error('index.html has no ' + link);
fs.writeFileSync(page, html.replace(link, () => '<style>\n' + css + '</style>'));
fs.unlinkSync(path.join(dir, 'style.css'));
