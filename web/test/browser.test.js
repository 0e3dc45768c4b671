// What only Chromium's DevTools Protocol lets a test do to the page: other
// screens than a phone's, answers of the server made up on the way, a
// browser without WebAssembly or storage. (What a player does, in every
// engine, is engines.test.js.)
//   node --test web/test/          (scripts/web.sh test builds and runs it)
// Screenshots at a tablet and a landscape window go to
// build/web-screens/chromium/.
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

  it('fits a tablet and a landscape window, with bars', { timeout: 60000 }, async () => {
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
