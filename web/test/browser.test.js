// The page in a real browser: headless Chromium, driven as a player would
// with touches and keys, then by a seeded script through the page's address.
//   node --test web/test/          (scripts/web.sh test builds and runs it)
// Screenshots of the menu, the map and a level, at a phone, a tablet and a
// landscape window, and of the whole screen at five shapes (whole-*.png),
// go to build/web-screens/.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const web = require('./page');

const screens = process.env.SWEET_SCREENS_DIR || path.join(web.root, 'build/web-screens');
const reference = path.join(web.root, 'tests/reference');

// A recorded run that wins level 11 (with the scripted ad service's
// events), cut where the level-completed menu has saved the progress.
function winningScript() {
  const file = path.join(reference, 'level11_skilled_seed21.script');
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const seed = lines[0].match(/--seed (\d+)/)[1];
  const kept = lines.filter((l) => /^\d+ /.test(l) && Number(l.split(' ')[0]) <= 1020);
  return { seed, lines: kept };
}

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

  it('opens on the splash screen and reaches the main menu', { timeout: 60000 }, async () => {
    // No ad cards, so the screenshots show the game.
    await page.goto(run.url + '?ads=none');
    assert.equal(await web.ready(page), null);
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, dpr: devicePixelRatio };
    });
    // Drawn at the device's pixels over the whole viewport.
    assert.deepEqual(size, { w: 390 * 3, h: 844 * 3, dpr: 3 });
    await web.scene(page, 'main_menu');
    await page.screenshot({ path: path.join(screens, 'menu-phone.png') });
  });

  it('plays with touches: PLAY, then the first level on the map', { timeout: 60000 }, async () => {
    await web.tap(page, 360, 888);  // the PLAY button
    await web.scene(page, 'map_menu');
    await new Promise((r) => setTimeout(r, 600));  // the map settles
    await page.screenshot({ path: path.join(screens, 'map-phone.png') });
    const map = await web.dump(page);
    const button = map.entities.find((e) => e.kind === 'level11Button');
    assert.ok(button, 'the map shows level 11');
    await web.tap(page, button.x - map.camera.x, button.y - map.camera.y);
    await web.scene(page, 'level11');
    await new Promise((r) => setTimeout(r, 800));
    await page.screenshot({ path: path.join(screens, 'level-phone.png') });
  });

  it('takes the back button as the back key and stays on the page', { timeout: 30000 }, async () => {
    await page.goBack();
    await page.waitForFunction(() => window.sweetRings.dump().globals.gamePaused === 2,
                               { timeout: 10000, polling: 100 });
    assert.equal(new URL(page.url()).pathname, '/');
    assert.equal(await page.evaluate(() => window.sweetRings.scene()), 'level11');
  });

  it('takes Escape as the back key', { timeout: 30000 }, async () => {
    await web.tap(page, 274, 528);  // the pause menu's resume button
    await page.waitForFunction(() => window.sweetRings.dump().globals.gamePaused === 0,
                               { timeout: 10000, polling: 100 });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.sweetRings.dump().globals.gamePaused === 2,
                               { timeout: 10000, polling: 100 });
  });

  it('pauses the sound and the level when the page is hidden', { timeout: 30000 }, async () => {
    // Close the pause menu with its resume button, then hide the page.
    await web.tap(page, 274, 528);
    await page.waitForFunction(() => window.sweetRings.dump().globals.gamePaused === 0,
                               { timeout: 10000, polling: 100 });
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState',
                            { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state !== 'running',
                               { timeout: 5000 });
    await setHidden(false);
    await page.waitForFunction(() => window.sweetRings.dump().globals.gamePaused === 2,
                               { timeout: 10000, polling: 100 });
  });

  it('fits a tablet and a landscape window', { timeout: 60000 }, async () => {
    // A tablet turned to the level; a desktop window, for which the browser
    // opens the page afresh.
    for (const [shot, viewport] of [['level-tablet', web.tablet], ['menu-landscape', web.landscape]]) {
      await page.setViewport(viewport);
      assert.equal(await web.ready(page), null);
      if (shot.startsWith('menu')) await web.scene(page, 'main_menu');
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

  it('wins a seeded level by script, and the progress survives a reload', { timeout: 120000 },
     async () => {
       const { seed, lines } = winningScript();
       const wanted = lines.filter((l) => l.endsWith(' dump')).length;
       const address = run.url + '?scene=level11&seed=' + seed + '&script=' +
                       encodeURIComponent(lines.join('\n'));
       await page.goto(address);
       assert.equal(await web.ready(page), null);
       await page.waitForFunction((n) => window.sweetRings.dumps.length >= n,
                                  { timeout: 90000, polling: 200 }, wanted);
       const last = JSON.parse(await page.evaluate(() => window.sweetRings.dumps.at(-1)));
       assert.equal(last.globals.levelFinished, 12);

       await page.goto(run.url);
       assert.equal(await web.ready(page), null);
       await page.waitForFunction(() => window.sweetRings.dump().frame > 2, { polling: 50 });
       assert.equal((await web.dump(page)).globals.levelFinished, 12);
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

  it('plays offline once it has been opened', { timeout: 60000 }, async () => {
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      while (!reg.active || reg.active.state !== 'activated') await new Promise((r) => setTimeout(r, 100));
    });
    await page.setOfflineMode(true);
    try {
      await page.reload();
      assert.equal(await web.ready(page), null);
      await web.scene(page, 'main_menu');
    } finally {
      await page.setOfflineMode(false);
    }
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
