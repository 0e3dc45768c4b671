// The page's figures, from a local server in headless Chromium:
//   node bench/web_bench.js [DIR] [--no-lighthouse]
//                                   (scripts/web.sh bench builds and runs it)
// - bytes on the wire, per file as this server sends them to Chromium
//   (precompressed where that is smaller), before the first frame and for
//   every file of the page;
// - the first splash frame and an interactive main menu (its PLAY button
//   takes taps from its first frame), from opening the page: on the local
//   network at a phone's size at pixel ratios 3 and 1, and on a phone
//   network (Slow 4G: about 180 KB/s, 562 ms latency, through the DevTools
//   protocol's network emulation, with the CPU 4 times slower). The
//   game's own splash screen is 150 frames (2.5 s) of the time to the menu.
//   Medians of five fresh visits (no offline copy, no stored progress).
// - Lighthouse's scores for a phone (its own simulated phone network), and
//   whether Chromium finds the page installable.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const web = require('../web/test/page');
// The npm packages are the page's, in web/node_modules.
const fromWeb = (name) => require.resolve(name, { paths: [path.join(__dirname, '../web')] });
const { PredefinedNetworkConditions } = require(fromWeb('puppeteer-core'));
const { pageFiles, encodings } = require('../web/tools/files');

const args = process.argv.slice(2);
const dir = args.find((a) => !a.startsWith('--')) || process.env.SWEET_WEB_DIR ||
  path.join(web.root, 'build/web');
process.env.SWEET_WEB_DIR = dir;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1e3).toFixed(0)} KB`;
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
const s = (ms) => `${(ms / 1000).toFixed(2)} s`;

const goals = { firstFrameBytes: 1.2e6, allBytes: 4e6, slowFirstFrame: 8000, slowMenu: 11000 };

// One fresh visit until every file has come: the page's times, and each
// file's bytes on the wire.
async function visit(run, viewport, throttled) {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const urls = new Map();
  const files = [];
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => {
    const url = urls.get(e.requestId);
    if (url) files.push({ file: new URL(url).pathname.slice(1) || 'index.html', bytes: e.encodedDataLength });
  });
  if (throttled) {
    await page.emulateNetworkConditions(PredefinedNetworkConditions['Slow 4G']);
    await page.emulateCPUThrottling(4);
  }
  await page.goto(run.url + '?ads=none', { waitUntil: 'domcontentloaded' });
  const timeout = throttled ? 120000 : 30000;
  await page.waitForFunction(() => window.sweetRings && window.sweetRings.times.main_menu &&
                             window.sweetRings.times.allArrived, { timeout, polling: 50 });
  const times = await page.evaluate(() => window.sweetRings.times);
  await context.close();
  return { times, files };
}

// What comes before the game's first frame: the page, its code and the
// first data file (the later ones, the icons and the service worker come
// after it).
const beforeFirstFrame = (f) => !/^sweet-rings-.*\.data$/.test(f) && !f.startsWith('icons/') &&
  f !== 'sw.js';

async function timings(run) {
  const cases = [
    ['local server, phone 390x844 at 3x', web.phone, false],
    ['local server, phone 390x844 at 1x', { ...web.phone, deviceScaleFactor: 1 }, false],
    ['Slow 4G and CPU 4x slower, phone 390x844 at 3x', web.phone, true],
  ];
  console.log('| visit | first splash frame | interactive main menu | every file in |');
  console.log('|---|---|---|---|');
  let wire;
  for (const [name, viewport, throttled] of cases) {
    const runs = [];
    for (let i = 0; i < 5; ++i) runs.push(await visit(run, viewport, throttled));
    const t = (key) => s(median(runs.map((r) => r.times[key])));
    const goal = throttled ? ` (goals ${s(goals.slowFirstFrame)}, ${s(goals.slowMenu)})` : '';
    console.log(`| ${name} | ${t('splash_screen')} | ${t('main_menu')}${goal} | ${t('allArrived')} |`);
    if (!wire) wire = runs[0].files;
  }
  return wire;
}

// What the server sends for a file to a browser that takes every encoding:
// its first precompressed copy, else the file itself.
function sentSize(f) {
  for (const [, ext] of encodings) {
    const copy = path.join(dir, f + ext);
    if (fs.existsSync(copy)) return fs.statSync(copy).size;
  }
  return fs.statSync(path.join(dir, f)).size;
}

// Every file of the page: those the page fetched as they came to it, the
// rest (the icons and the service worker, which the browser fetches for the
// home screen and the offline copy, out of the page's sight) as the server
// sends them.
function wireTable(files) {
  const sizes = new Map();
  for (const f of files) sizes.set(f.file.split('?')[0], f.bytes);
  const plain = (f) => fs.statSync(path.join(dir, f)).size;
  const bytesOf = (f) => sizes.get(f) ?? sentSize(f);
  const names = pageFiles(dir);
  let first = 0;
  let all = 0;
  console.log('| file | on the wire | as stored | seen by the page |');
  console.log('|---|---|---|---|');
  for (const f of names.sort((a, b) => bytesOf(b) - bytesOf(a))) {
    const bytes = bytesOf(f);
    all += bytes;
    if (beforeFirstFrame(f)) first += bytes;
    const seen = sizes.has(f) ? 'yes' : 'no';
    if (bytes > 5000) console.log(`| ${f} | ${kb(bytes)} | ${kb(plain(f))} | ${seen} |`);
  }
  console.log(`before the first frame: ${mb(first)} on the wire (goal: at most ${mb(goals.firstFrameBytes)})`);
  console.log(`every file: ${mb(all)} on the wire in ${names.length} files (goal: at most ${mb(goals.allBytes)})`);
}

async function lighthouseScores(run) {
  const { default: lighthouse } = await import(pathToFileURL(fromWeb('lighthouse')).href);
  const port = Number(new URL(run.browser.wsEndpoint()).port);
  const result = await lighthouse(run.url, {
    port, output: 'json', logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices'],
  });
  const cats = result.lhr.categories;
  const score = (c) => Math.round(c.score * 100);
  console.log(`Lighthouse (phone): Performance ${score(cats.performance)}, Accessibility ` +
              `${score(cats.accessibility)}, Best Practices ${score(cats['best-practices'])}`);
  for (const cat of Object.values(cats)) {
    for (const ref of cat.auditRefs) {
      const audit = result.lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 0.9) {
        console.log(`  ${cat.title}: ${audit.title} (${audit.displayValue || audit.score})`);
      }
    }
  }
  const page = await run.browser.newPage();
  await page.goto(run.url + '?ads=none');
  await web.ready(page);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  console.log('installable: ' + (installabilityErrors.length === 0 ? 'yes'
    : 'no (' + installabilityErrors.map((e) => e.errorId).join(', ') + ')'));
  await page.close();
}

async function main() {
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}, ${os.cpus().length} cores`);
  const run = await web.start();
  try {
    wireTable(await timings(run));
    if (!args.includes('--no-lighthouse')) await lighthouseScores(run);
  } finally {
    await run.close();
  }
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
}

main().catch((e) => {
  console.error('web_bench: ' + e.message);
  process.exit(1);
});
