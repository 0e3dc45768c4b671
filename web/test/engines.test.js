// The page in the three engines a phone's browser is built on: Chromium,
// Firefox ESR and WebKitGTK, each at a phone's 390 x 844 points and three
// pixels to the point, played as a player would: the splash screen and the
// menu, PLAY and a level by touch, the back button and Escape, the page
// hidden, a won level kept across a new visit, then offline.
//   node --test web/test/engines.test.js    (scripts/web.sh test runs it)
//   SWEET_ENGINES=firefox,webkit node --test web/test/engines.test.js
// Each engine's screenshots go to build/web-screens/<engine>/.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const web = require('./page');
const engines = require('./engines');
const { serve } = require('../tools/serve');

const screens = process.env.SWEET_SCREENS_DIR || path.join(web.root, 'build/web-screens');

// Faults of the page that an engine shows, until the page is mended:
// engine, then test, then why. The test still runs and its result shows,
// but it fails no run.
const known = {};

// A seeded script that wins level 11, cut where the level-completed menu
// has saved the progress.
function winningScript() {
  const file = path.join(web.root, 'tests/reference/level11_skilled_seed21.script');
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const seed = lines[0].match(/--seed (\d+)/)[1];
  const kept = lines.filter((l) => /^\d+ /.test(l) && Number(l.split(' ')[0]) <= 1020);
  return { seed, lines: kept };
}

const paused = (session, code) => session.waitForFunction(
  (c) => window.sweetRings.dump().globals.gamePaused === c, { timeout: 10000, polling: 100 }, code);

// Until the game has run n more frames, so what a screenshot shows has been
// drawn and shown.
async function frames(session, n) {
  const from = (await web.dump(session)).frame;
  await session.waitForFunction((f) => window.sweetRings.dump().frame >= f, { polling: 50 }, from + n);
}

async function tap(session, x, y) {
  const p = await web.toPage(session, x, y);
  await session.tap(p.x, p.y);
}

// Samples a screenshot where the game's picture should be: points spread
// over the canvas's drawing, none of them the black of an empty canvas or
// of the bars around it. The engine itself decodes the picture.
async function blankPoints(session, file) {
  const png = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  return session.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    // The 720 x 1280 picture fitted into the page, in the screenshot's pixels.
    const px = img.naturalWidth / innerWidth;
    const s = Math.min(innerWidth / 720, innerHeight / 1280);
    const left = (innerWidth - 720 * s) / 2;
    const top = (innerHeight - 1280 * s) / 2;
    const blank = [];
    for (const fx of [0.1, 0.5, 0.9]) {
      for (const fy of [0.1, 0.5, 0.9]) {
        const x = Math.floor((left + fx * 720 * s) * px);
        const y = Math.floor((top + fy * 1280 * s) * px);
        const [r, gr, b] = g.getImageData(x, y, 1, 1).data;
        if (r + gr + b < 90) blank.push([fx, fy, r, gr, b]);
      }
    }
    return blank;
  }, png);
}

for (const engine of engines.chosen()) {
  describe('the page in ' + engine.title, () => {
    let server;
    let port;
    let url;
    let session;
    const shots = path.join(screens, engine.name);
    const todo = known[engine.name] || {};
    const test = (name, options, fn) => it(name, { ...options, todo: todo[name] }, fn);
    const shot = (name) => session.screenshot(path.join(shots, name + '.png'));

    before(async () => {
      fs.mkdirSync(shots, { recursive: true });
      server = await serve(web.webDir, 0);
      port = server.address().port;
      url = 'http://127.0.0.1:' + port + '/';
      session = await engines.startEngine(engine);
    });
    after(async () => {
      if (session) await session.close();
      if (server) server.close();
    });

    test('opens on the splash screen and reaches the main menu', { timeout: 60000 }, async () => {
      // No ad cards, so the screenshots show the game.
      await session.open(url + '?ads=none');
      assert.equal(await web.ready(session), null);
      await web.scene(session, 'main_menu');
      const seen = await session.evaluate(() => Object.keys(window.sweetRings.times));
      assert.ok(seen.includes('splash_screen'), 'the splash screen came first: ' + seen);
      await frames(session, 10);
      await shot('menu');
    });

    test('draws the whole viewport, at the device\'s pixels where it has WebGL', { timeout: 30000 },
         async () => {
           const blank = await blankPoints(session, path.join(shots, 'menu.png'));
           assert.deepEqual(blank, [], 'no picture at (share of the width, of the height, r, g, b) ' +
                            JSON.stringify(blank));
           const size = await session.evaluate(() => {
             const c = document.getElementById('canvas');
             return { w: c.width, h: c.height, dpr: devicePixelRatio };
           });
           const { width, height, scale } = engines;
           const px = engine.pixelsPerPoint || scale;
           assert.deepEqual(size, { w: width * px, h: height * px, dpr: scale });
         });

    test('plays by touch: PLAY, then the first level on the map', { timeout: 60000 }, async () => {
      await tap(session, 360, 888);  // the PLAY button
      await web.scene(session, 'map_menu');
      await frames(session, 36);  // the map settles
      await shot('map');
      const map = await web.dump(session);
      const button = map.entities.find((e) => e.kind === 'level11Button');
      assert.ok(button, 'the map shows level 11');
      await tap(session, button.x - map.camera.x, button.y - map.camera.y);
      await web.scene(session, 'level11');
      // The clouds part from the board.
      await session.waitForFunction(() => !window.sweetRings.dump().entities.some(
        (e) => e.kind.startsWith('cloud')), { timeout: 30000, polling: 100 });
      await frames(session, 2);
      await shot('level');
    });

    test('takes the back button as the back key and stays on the page', { timeout: 30000 },
         async () => {
           await session.back();
           await paused(session, 2);
           const here = await session.evaluate(() => [location.pathname, window.sweetRings.scene()]);
           assert.deepEqual(here, ['/', 'level11']);
           await shot('paused');
         });

    test('takes Escape as the back key', { timeout: 30000 }, async () => {
      await tap(session, 274, 528);  // the pause menu's resume button
      await paused(session, 0);
      await session.key('Escape');
      await paused(session, 2);
    });

    test('pauses the sound and the level when the page is hidden', { timeout: 30000 }, async () => {
      await tap(session, 274, 528);
      await paused(session, 0);
      // The page told it is hidden, as a phone tells it when the player
      // switches apps; no engine hides a page of its own on a test's word.
      const setHidden = (hidden) => session.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        Object.defineProperty(document, 'visibilityState',
                              { configurable: true, get: () => (h ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      // The touches have started the sound.
      await session.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running',
                                    { timeout: 5000 });
      await setHidden(true);
      await session.waitForFunction(() => window.Module.SDL2.audioContext.state !== 'running',
                                    { timeout: 5000 });
      await setHidden(false);
      await paused(session, 2);
    });

    test('wins a seeded level by script, and the progress survives a new visit',
         { timeout: 120000 }, async () => {
           const { seed, lines } = winningScript();
           const wanted = lines.filter((l) => l.endsWith(' dump')).length;
           await session.open(url + '?scene=level11&seed=' + seed + '&script=' +
                              encodeURIComponent(lines.join('\n')));
           assert.equal(await web.ready(session), null);
           await session.waitForFunction((n) => window.sweetRings.dumps.length >= n,
                                         { timeout: 90000, polling: 200 }, wanted);
           const last = JSON.parse(await session.evaluate(() => window.sweetRings.dumps.at(-1)));
           assert.equal(last.globals.levelFinished, 12);

           await session.open(url);
           assert.equal(await web.ready(session), null);
           await session.waitForFunction(() => window.sweetRings.dump().frame > 2, { polling: 50 });
           assert.equal((await web.dump(session)).globals.levelFinished, 12);
         });

    test('plays offline once it has been opened', { timeout: 60000 }, async () => {
      await session.evaluate(async () => {
        const reg = await navigator.serviceWorker.ready;
        while (!reg.active || reg.active.state !== 'activated') {
          await new Promise((r) => setTimeout(r, 100));
        }
      });
      // Where the engine's driver cannot take the network away, the
      // server goes instead.
      const switched = await session.setOffline(true);
      if (!switched) {
        server.closeAllConnections();
        await new Promise((r) => server.close(r));
        await assert.rejects(fetch(url), 'the server is gone');
      }
      try {
        await session.reload();
        assert.equal(await web.ready(session), null);
        await web.scene(session, 'main_menu');
        await frames(session, 10);
        await shot('offline');
        assert.equal((await web.dump(session)).globals.levelFinished, 12);
      } finally {
        if (switched) await session.setOffline(false);
        else server = await serve(web.webDir, port);
      }
    });

    test('said nothing alarming on the way', { timeout: 10000 }, async () => {
      // What the engine is known to make the game say, it must say.
      const expected = engine.warns;
      const said = (await session.warnings()).filter((w) => /Sweet Rings|sweet-rings/.test(w));
      if (expected) assert.ok(said.some((w) => expected.test(w)), 'said ' + expected);
      assert.deepEqual(said.filter((w) => !expected || !expected.test(w)), []);
    });
  });
}

after(() => engines.closeDesktop());
