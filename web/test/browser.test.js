// What only Chromium's DevTools Protocol lets a test do to the page: other
// screens than a phone's, answers of the server made up on the way, a
// browser without WebAssembly or storage. (What a player does, in every
// engine, is engines.test.js.)
//   node --test web/test/          (scripts/web.sh test builds and runs it)
// Screenshots at a tablet and a landscape window, and of the whole screen
// at five shapes (whole-*.png), go to build/web-screens/chromium/.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const web = require('./page');

const screens = path.join(process.env.SWEET_SCREENS_DIR || path.join(web.root, 'build/web-screens'),
                          'chromium');

describe('the page in Chromium', () => {
  let run;
  let page;
  const warnings = [];

  before(async () => {
    fs.mkdirSync(screens, { recursive: true });
    run = await web.start();
    page = await run.browser.newPage();
    page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'error') warnings.push(m.text()); });
    await page.setViewport(web.phone);
  });
  after(async () => { if (run) await run.close(); });

  it('fits a tablet and a landscape window', { timeout: 60000 }, async () => {
    // A tablet in a level; a desktop window on the menu.
    for (const [shot, viewport, scene] of [['level-tablet', web.tablet, 'level11'],
                                           ['menu-landscape', web.landscape, 'main_menu']]) {
      await page.setViewport(viewport);
      await page.goto(run.url + '?ads=none' + (scene === 'main_menu' ? '' : '&scene=' + scene));
      assert.equal(await web.ready(page), null);
      await web.scene(page, scene);
      await new Promise((r) => setTimeout(r, 500));
      const c = await page.evaluate(() => {
        const e = document.getElementById('canvas');
        return { w: e.width, h: e.height };
      });
      assert.deepEqual(c, { w: viewport.width * viewport.deviceScaleFactor,
                            h: viewport.height * viewport.deviceScaleFactor });
      await page.screenshot({ path: path.join(screens, shot + '.png') });
    }
    await page.setViewport(web.phone);
  });

  it('can be installed, with the art generator\'s icons at the sizes the manifest names', async () => {
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      return Promise.all(manifest.icons.map((icon) => new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve({ ...icon, got: img.naturalWidth + 'x' + img.naturalHeight });
        img.onerror = () => resolve({ ...icon, got: 'missing' });
        img.src = icon.src;
      })));
    });
    assert.ok(icons.some((i) => i.purpose === 'maskable'), 'a full-bleed icon for launchers');
    for (const icon of icons) assert.equal(icon.got, icon.sizes, icon.src);
  });

  it('said nothing alarming on the way', () => {
    const bad = warnings.filter((w) => /Sweet Rings|sweet-rings/.test(w));
    assert.deepEqual(bad, []);
  });
});

describe('what keeps the game from starting is said on the page', () => {
  let run;
  before(async () => { run = await web.start(); });
  after(async () => { if (run) await run.close(); });

  // A fresh context each: no offline copy, no stored progress.
  async function freshPage(prepare) {
    const context = await run.browser.createBrowserContext();
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    if (prepare) await prepare(page);
    return { page, lines, close: () => context.close() };
  }

  // A data file that does not come, one cut short, and a broken list of
  // what is in it: each a message on the page.
  for (const [name, file, answer, said] of [
    ['a download that fails', '.data', { status: 404, body: 'gone' },
     /could not download sweet-rings\.data \(404/],
    ['a data file cut short', '.data', { status: 200, body: 'short' },
     /the data file is damaged/],
    ['a broken list of the data file', '.data.json', { status: 200, body: '{"files": [' },
     /could not read the list of its files/],
  ]) {
    it(name, { timeout: 30000 }, async () => {
      const { page, close } = await freshPage(async (p) => {
        await p.setRequestInterception(true);
        p.on('request', (r) => (r.url().endsWith(file) ? r.respond(answer) : r.continue()));
      });
      await page.goto(run.url);
      assert.match(await web.ready(page), said);
      assert.equal(await page.evaluate(() => document.getElementById('problem').hidden), false);
      await close();
    });
  }

  it('a browser without WebAssembly', { timeout: 30000 }, async () => {
    const { page, close } = await freshPage((p) =>
      p.evaluateOnNewDocument(() => { delete window.WebAssembly; }));
    await page.goto(run.url);
    assert.match(await web.ready(page), /cannot run WebAssembly/);
    await close();
  });

  it('a script line that does not parse', { timeout: 30000 }, async () => {
    const { page, close } = await freshPage();
    await page.goto(run.url + '?scene=level11&script=' + encodeURIComponent('5 tap 1 x'));
    await page.waitForFunction(() => window.sweetRings.problem, { timeout: 20000 });
    assert.match(await page.evaluate(() => window.sweetRings.problem), /script line 1/);
    await close();
  });

  it('a screenshot that cannot be written: the game plays on and says so', { timeout: 30000 },
     async () => {
       const { page, lines, close } = await freshPage();
       const shot = '/no/such/folder/shot.png';
       await page.goto(run.url + '?scene=level11&ads=none&script=' +
                       encodeURIComponent('2 screenshot ' + shot));
       assert.equal(await web.ready(page), null);
       await page.waitForFunction(() => window.sweetRings.dump().frame > 30,
                                  { timeout: 20000, polling: 100 });
       assert.ok(lines.some((l) => l.includes('cannot write ' + shot)), lines.join('\n'));
       await close();
     });

  it('storage that is refused: the game plays on and says so once', { timeout: 60000 },
     async () => {
       const { page, lines, close } = await freshPage((p) => p.evaluateOnNewDocument(() => {
         IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
       }));
       await page.goto(run.url);
       assert.equal(await web.ready(page), null);
       await web.scene(page, 'main_menu');
       const said = lines.filter((l) => l.includes('progress is kept for this visit only'));
       assert.equal(said.length, 1);
       await close();
     });
});

// The five shapes the game is seen on: phone, small phone, tall phone,
// tablet and desktop window.
const shapes = {
  phone: web.phone,
  'small-phone': { width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'tall-phone': { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  tablet: web.tablet,
  desktop: web.landscape,
};

// The bands of the screen along its four edges, 8 CSS pixels deep, that
// show one flat colour: a bar where scenery should be.
async function flatEdges(page) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const g = new OffscreenCanvas(img.width, img.height).getContext('2d');
    g.drawImage(img, 0, 0);
    const d = Math.round(8 * devicePixelRatio);
    const bands = {
      top: [0, 0, img.width, d], bottom: [0, img.height - d, img.width, d],
      left: [0, 0, d, img.height], right: [img.width - d, 0, d, img.height],
    };
    const flat = [];
    for (const [name, [x, y, w, h]] of Object.entries(bands)) {
      const px = g.getImageData(x, y, w, h).data;
      let spread = 0;
      for (let i = 4; i < px.length; i += 4) {
        for (let k = 0; k < 3; ++k) spread = Math.max(spread, Math.abs(px[i + k] - px[k]));
      }
      if (spread <= 3) flat.push(name);
    }
    return flat;
  }, shot);
}

const canvasSize = (page) => page.evaluate(() => {
  const c = document.getElementById('canvas');
  return { w: c.width, h: c.height };
});

describe('the whole screen on every shape', () => {
  let run;
  let page;
  before(async () => {
    fs.mkdirSync(screens, { recursive: true });
    run = await web.start();
    page = await run.browser.newPage();
  });
  after(async () => { if (run) await run.close(); });

  for (const [shape, viewport] of Object.entries(shapes)) {
    it('fills a ' + shape + ' to its edges, canvas and scenery', { timeout: 90000 }, async () => {
      await page.setViewport(viewport);
      for (const scene of ['main_menu', 'map_menu', 'level11', 'level23', 'level35']) {
        await page.goto(run.url + '?ads=none&seed=1&scene=' + scene);
        assert.equal(await web.ready(page), null);
        await web.scene(page, scene);
        await page.waitForFunction(() => window.sweetRings.dump().frame > 20, { polling: 50 });
        // Drawn at the device's pixels, over the whole viewport.
        assert.deepEqual(await canvasSize(page), {
          w: viewport.width * viewport.deviceScaleFactor,
          h: viewport.height * viewport.deviceScaleFactor,
        });
        await page.screenshot({ path: path.join(screens, 'whole-' + scene + '-' + shape + '.png') });
        assert.deepEqual(await flatEdges(page), [], scene);
      }
    });
  }

  // A phone on its side with its notch at the left: the canvas stands
  // centred in what the notch leaves, and taps follow it there.
  it('keeps the canvas clear of the screen\'s notch', { timeout: 60000 }, async () => {
    const viewport = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const notch = 59;
    await page.setViewport(viewport);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: notch } });
    await page.goto(run.url + '?ads=none&scene=main_menu');
    assert.equal(await web.ready(page), null);
    await web.scene(page, 'main_menu');
    await page.screenshot({ path: path.join(screens, 'whole-main_menu-notch.png') });
    const s = viewport.height / 1280;
    const left = notch + (viewport.width - notch - 720 * s) / 2;
    // Near the PLAY button's left end (x 200 to 520): where the canvas
    // would stand without the notch, the tap misses it.
    const centred = await web.toPage(page, 230, 888);
    await page.touchscreen.tap(centred.x, centred.y);
    await new Promise((r) => setTimeout(r, 1500));  // PLAY would have led on in 30 frames
    assert.equal(await page.evaluate(() => window.sweetRings.scene()), 'main_menu');
    await page.touchscreen.tap(left + 230 * s, 888 * s);
    await web.scene(page, 'map_menu');
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  });

  it('puts the banner at the bottom of a phone, below the canvas', { timeout: 60000 }, async () => {
    await page.setViewport(web.phone);
    await page.goto(run.url + '?ads=simulated&seed=1&scene=level11');
    assert.equal(await web.ready(page), null);
    await page.waitForFunction(() => window.sweetRings.dump().frame > 400, { polling: 100 });
    await page.screenshot({ path: path.join(screens, 'whole-banner-phone.png') });
  });
});

// Without WebGL the game draws with SDL's software renderer, one pixel per
// CSS pixel: the picture fills the canvas, and a tap lands where it shows.
describe('the page without WebGL', () => {
  let run;
  before(async () => { run = await web.start(['--disable-webgl', '--disable-3d-apis']); });
  after(async () => { if (run) await run.close(); });

  it('fills a phone at 3x and takes taps where it draws', { timeout: 60000 }, async () => {
    const page = await run.browser.newPage();
    await page.setViewport(web.phone);
    await page.goto(run.url + '?ads=none&scene=main_menu');
    assert.equal(await web.ready(page), null);
    await web.scene(page, 'main_menu');
    await page.waitForFunction(() => window.sweetRings.dump().frame > 20, { polling: 50 });
    assert.equal(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl')),
                 false, 'WebGL is off');
    assert.deepEqual(await canvasSize(page), { w: 390, h: 844 });
    await page.screenshot({ path: path.join(screens, 'whole-software-phone.png') });
    assert.deepEqual(await flatEdges(page), []);
    await web.tap(page, 360, 888);  // the PLAY button
    await web.scene(page, 'map_menu');
  });
});
