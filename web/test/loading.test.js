// The page's files in packs: how the files are split, the built packs
// against the asset folder, and a scene whose pack has not come yet
// waiting for it in Chromium.
//   node --test web/test/loading.test.js   (scripts/web.sh test runs it)
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { assign, globToRegExp } = require('../tools/pack');
const web = require('./page');

const webDir = process.env.SWEET_WEB_DIR || path.join(web.root, 'build/web');

describe('splitting the files into packs', () => {
  it('matches names as a shell would, within one folder', () => {
    for (const [glob, name, matches] of [
      ['images/donut1?.png', 'images/donut12.png', true],
      ['images/donut1?.png', 'images/donut12mini.png', false],
      ['images/pie[0-9]*.png', 'images/pie123threeParts1.png', true],
      ['images/pie[0-9]*.png', 'images/pieMan.png', false],
      ['images/*', 'images/sub/x.png', false],
      ['images/a.png', 'images/aXpng', false],  // a dot is a dot
    ]) {
      assert.equal(globToRegExp(glob).test(name), matches, glob + ' ' + name);
    }
  });

  it('puts each file in the first pack that names it, the rest in the rest', () => {
    const packs = [
      { name: 'first', patterns: ['images/a*.png'] },
      { name: 'second', patterns: ['images/ab.png', 'sounds/*'] },
      { name: 'empty', patterns: ['images/none.png'] },
      { name: 'rest', rest: true, patterns: [] },
    ];
    const files = ['sounds/s.ogg', 'images/ab.png', 'images/x.png', 'images/aa.png'];
    assert.deepEqual(assign(packs, files), [
      { name: 'first', files: ['images/aa.png', 'images/ab.png'] },
      { name: 'second', files: ['sounds/s.ogg'] },
      { name: 'rest', files: ['images/x.png'] },
    ]);
  });

  it('wants one pack for the rest', () => {
    assert.throws(() => assign([{ name: 'a', patterns: [] }], []), /exactly one pack/);
    assert.throws(() => assign([{ name: 'a', rest: true, patterns: [] },
                                { name: 'b', rest: true, patterns: [] }], []), /exactly one pack/);
  });

  it('the built page: every game file in one pack, byte for byte, the first screens first', () => {
    const { packs } = JSON.parse(fs.readFileSync(path.join(webDir, 'sweet-rings.data.json'), 'utf8'));
    const seen = new Set();
    for (const pack of packs) {
      const data = fs.readFileSync(path.join(webDir, pack.file));
      assert.equal(data.length, pack.size, pack.file);
      let at = 0;
      for (const f of pack.files) {
        assert.equal(f.start, at, f.filename + ' follows the file before it');
        at = f.end;
        assert.ok(!seen.has(f.filename), f.filename + ' is in one pack only');
        seen.add(f.filename);
      }
      assert.equal(at, pack.size, pack.file + ' holds nothing else');
    }
    assert.equal(packs[0].file, 'sweet-rings.data');
    const first = packs[0].files.map((f) => f.filename);
    assert.ok(first.includes('/assets/images/splashScreen.png'));
    assert.ok(first.some((f) => f.startsWith('/assets/fonts/')), 'the font comes first');
  });
});

describe('a scene whose files have not come yet', () => {
  let run;
  before(async () => { run = await web.start(); });
  after(async () => { if (run) await run.close(); });

  it('waits with the loading mark, its clock stopped, and goes on when they come',
     { timeout: 60000 }, async () => {
       const context = await run.browser.createBrowserContext();
       const page = await context.newPage();
       await page.setViewport(web.phone);
       let release;
       const held = new Promise((r) => { release = r; });
       await page.setRequestInterception(true);
       page.on('request', (r) => {
         if (r.url().endsWith('/sweet-rings-map.data')) held.then(() => r.continue());
         else r.continue();
       });
       await page.goto(run.url + '?ads=none');
       assert.equal(await web.ready(page), null);
       await web.scene(page, 'main_menu');
       await web.tap(page, 360, 888);  // PLAY: the map, whose pack is held back
       await page.waitForFunction(() => window.sweetRings.waiting, { timeout: 10000 });
       const frame = (await web.dump(page)).frame;
       await new Promise((r) => setTimeout(r, 500));
       assert.equal((await web.dump(page)).frame, frame, 'no frame runs while it waits');
       assert.equal(await page.evaluate(() => document.getElementById('waiting').hidden), false);
       assert.equal(await page.evaluate(() => window.sweetRings.arrived.includes('map')), false);

       release();
       await page.waitForFunction(() => !window.sweetRings.waiting, { timeout: 20000 });
       assert.equal(await page.evaluate(() => document.getElementById('waiting').hidden), true);
       await page.waitForFunction((f) => window.sweetRings.dump().frame > f + 10,
                                  { timeout: 10000, polling: 100 }, frame);
       assert.equal(await page.evaluate(() => window.sweetRings.scene()), 'map_menu');
       await context.close();
     });
});

describe('opened from a plain-HTTP network address', () => {
  const { serve, networkAddresses } = require('../tools/serve');
  const address = networkAddresses()[0];
  let server;
  let browser;
  before(async () => {
    if (!address) return;
    server = await serve(webDir, 0, address);
    browser = await require('../tools/chromium').launch();
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
  });

  it('plays, keeps no offline copy and says so', { timeout: 60000, skip: !address && 'no network address' },
     async () => {
       const page = await browser.newPage();
       await page.goto(`http://${address}:${server.address().port}/?ads=none`);
       assert.equal(await web.ready(page), null);
       assert.equal(await page.evaluate(() => window.isSecureContext), false);
       const notice = await page.evaluate(() => {
         const n = document.getElementById('insecure');
         return n.hidden ? null : n.textContent;
       });
       assert.match(notice, /no offline copy/);
       await web.scene(page, 'main_menu');
     });
});

describe('the offline copy', () => {
  const { serve } = require('../tools/serve');
  let server;
  let browser;
  const bodies = {};  // answers with a body, by address
  before(async () => {
    server = await serve(webDir, 0);
    server.on('request', (req, res) => res.on('finish', () => {
      if (res.statusCode === 200) bodies[req.url] = (bodies[req.url] || 0) + 1;
    }));
    browser = await require('../tools/chromium').launch();
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
  });

  it('is made on the first visit without fetching a big file twice', { timeout: 90000 }, async () => {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/?ads=none`);
    assert.equal(await web.ready(page), null);
    await page.waitForFunction(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return reg && reg.active && reg.active.state === 'activated';
    }, { timeout: 60000, polling: 200 });
    const kept = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('sweet-rings-'));
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    assert.equal(kept.names.length, 1, 'one copy, of this version, and nothing left incoming');
    const big = Object.keys(bodies).filter((u) => /\.(wasm|data)$/.test(u));
    assert.ok(big.length >= 3, big.join());
    for (const url of big) {
      assert.equal(bodies[url], 1, url + ' fetched once');
      assert.ok(kept.files.includes(url), url + ' kept');
    }
  });
});
