// The page's two figures, from a local server in headless Chromium:
//   node bench/web_bench.js [DIR]      (scripts/web.sh bench builds and runs it)
// - download: every file of the page, added up (what a first visit fetches);
// - time to an interactive main menu: from opening the page to the first
//   frame of the main menu, whose PLAY button takes taps from then on.
//   The game's own splash screen is 150 frames of it (2.5 s); the rest is
//   the download, the start and any frames the browser could not draw in
//   time. Medians of five fresh visits (no offline copy, no stored
//   progress), at a phone's size and pixel ratio and at ratio 1.
'use strict';
const fs = require('fs');
const path = require('path');
const web = require('../web/test/page');

const dir = process.argv[2] || process.env.SWEET_WEB_DIR || path.join(web.root, 'build/web');
process.env.SWEET_WEB_DIR = dir;

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

async function visit(run, viewport) {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(run.url + '?ads=none');
  await page.waitForFunction(() => window.sweetRings && window.sweetRings.times.main_menu,
                             { timeout: 30000, polling: 20 });
  const t = await page.evaluate(() => window.sweetRings.times);
  await context.close();
  return t;
}

async function main() {
  const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile());
  const bytes = files.reduce((n, f) => n + fs.statSync(path.join(dir, f)).size, 0);
  console.log(`download: ${(bytes / 1e6).toFixed(2)} MB in ${files.length} files (goal: at most 8 MB)`);
  for (const f of files.sort((a, b) => fs.statSync(path.join(dir, b)).size -
                                         fs.statSync(path.join(dir, a)).size).slice(0, 4)) {
    console.log(`  ${f}: ${(fs.statSync(path.join(dir, f)).size / 1e6).toFixed(2)} MB`);
  }
  const run = await web.start();
  try {
    const cases = [['phone 390x844 at 3x', web.phone],
                   ['phone 390x844 at 1x', { ...web.phone, deviceScaleFactor: 1 }]];
    console.log('| viewport | started | main menu | goal |');
    console.log('|---|---|---|---|');
    for (const [name, viewport] of cases) {
      const runs = [];
      for (let i = 0; i < 5; ++i) runs.push(await visit(run, viewport));
      const started = median(runs.map((t) => t.started));
      const menu = median(runs.map((t) => t.main_menu));
      console.log(`| ${name} | ${(started / 1000).toFixed(2)} s | ${(menu / 1000).toFixed(2)} s | 3 s |`);
    }
  } finally {
    await run.close();
  }
}

main().catch((e) => {
  console.error('web_bench: ' + e.message);
  process.exit(1);
});
