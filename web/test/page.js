// What the browser tests and the benchmark share: the built page served on
// a free local port, Chromium, and the game's canvas coordinates turned
// into the page's.
'use strict';
const path = require('path');
const { serve } = require('../tools/serve');
const { launch } = require('../tools/chromium');

const root = path.resolve(__dirname, '../..');
const webDir = process.env.SWEET_WEB_DIR || path.join(root, 'build/web');

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const landscape = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// The page served and a browser, started with `browserArgs` besides the usual.
async function start(browserArgs = []) {
  const server = await serve(webDir, 0);
  const browser = await launch(browserArgs);
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Until the game has started (or said why it could not).
async function ready(page, timeout = 30000) {
  await page.waitForFunction(() => window.sweetRings && (window.sweetRings.ready ||
                                                        window.sweetRings.problem), { timeout });
  return page.evaluate(() => window.sweetRings.problem);
}

async function scene(page, name, timeout = 30000) {
  await page.waitForFunction((n) => window.sweetRings.ready && window.sweetRings.scene() === n,
                             { timeout, polling: 50 }, name);
}

const dump = (page) => page.evaluate(() => window.sweetRings.dump());

// The canvas (720 x 1280) fitted into the viewport, centred: where a
// canvas point is on the page.
async function toPage(page, x, y) {
  const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  const s = Math.min(w / 720, h / 1280);
  return { x: (w - 720 * s) / 2 + x * s, y: (h - 1280 * s) / 2 + y * s };
}

async function tap(page, x, y) {
  const p = await toPage(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

module.exports = { start, ready, scene, dump, tap, toPage, phone, tablet, landscape, root, webDir };
