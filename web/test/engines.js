// The three browser engines behind one small interface, so one table of
// tests drives each the same way. A session is one page at a phone's size
// (390 x 844 points at three pixels to the point) with:
//   open(url), reload()        a new document, once it is there
//   back()                     the browser's back button
//   tap(x, y)                  a touch at a point of the page
//   key(name)                  a key press ('Escape')
//   evaluate(fn, ...args)      fn run in the page, its result back
//   waitForFunction(fn, { timeout, polling }, ...args)   until fn is true
//   screenshot(file)           the page as shown, as PNG
//   warnings()                 the console's warnings and errors so far
//   setOffline(on)             the network off or on; false if the engine
//                              cannot, and the server is stopped instead
//   close()
// Chromium and Firefox go through puppeteer-core (DevTools Protocol and
// WebDriver BiDi), WebKit through WebDriver. Firefox runs twice: in a
// window with WebGL, and headless without it, as a phone without WebGL
// sees the game. An engine's `warns` is a warning the game gives there.
'use strict';
const fs = require('fs');
const { Key } = require('selenium-webdriver');
const { Command, Name } = require('selenium-webdriver/lib/command');
const chromium = require('../tools/chromium');
const firefox = require('../tools/firefox');
const webkit = require('../tools/webkit');
const { startDesktop } = require('../tools/desktop');

const width = 390;
const height = 844;
const scale = 3;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// What both puppeteer engines share; each gives its own touch.
class PuppeteerSession {
  constructor(browser, page, touch) {
    this.browser = browser;
    this.page = page;
    this.touch = touch;
    this.said = [];
    page.on('console', (m) => {
      if (m.type() === 'warn' || m.type() === 'error') this.said.push(m.text());
    });
  }

  async open(url) { await this.page.goto(url); }
  async reload() { await this.page.reload(); }
  async back() { await this.page.goBack(); }
  tap(x, y) { return this.touch(this.page, x, y); }
  key(name) { return this.page.keyboard.press(name); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  waitForFunction(fn, options, ...args) { return this.page.waitForFunction(fn, options, ...args); }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  warnings() { return this.said; }
  async setOffline() { return false; }
  close() { return this.browser.close(); }
}

class ChromiumSession extends PuppeteerSession {
  async setOffline(on) {
    await this.page.setOfflineMode(on);
    return true;
  }
}

// Through WebDriver: functions go in as text, and what the page prints is
// kept by a collector put into each new document as soon as it is there
// (this driver has no console of its own to read).
class WebKitSession {
  constructor(webkitBrowser) {
    this.webkit = webkitBrowser;
    this.driver = webkitBrowser.driver;
    this.said = [];
  }

  // The window made as tall as the page wants plus the toolbar.
  async fit() {
    await this.driver.manage().window().setRect({ width, height });
    const bar = await this.evaluate(() => outerHeight - innerHeight);
    await this.driver.manage().window().setRect({ width, height: height + bar });
  }

  async evaluate(fn, ...args) {
    const answer = await this.driver.executeAsyncScript(
      'const done = arguments[arguments.length - 1];' +
      'const args = Array.prototype.slice.call(arguments, 0, -1);' +
      'Promise.resolve().then(() => (' + fn.toString() + ').apply(null, args))' +
      '.then((value) => done({ value: value === undefined ? null : value }),' +
      ' (e) => done({ error: String(e && e.stack || e) }));', ...args);
    if (answer.error) throw new Error('in the page: ' + answer.error);
    return answer.value;
  }

  async waitForFunction(fn, options = {}, ...args) {
    const timeout = options.timeout ?? 30000;
    const polling = typeof options.polling === 'number' ? options.polling : 100;
    let last;
    for (const end = Date.now() + timeout; Date.now() < end; await sleep(polling)) {
      try {
        if (await this.evaluate(fn, ...args)) return;
      } catch (e) {
        last = e;  // the page may be between documents
      }
    }
    throw new Error('waited ' + timeout + ' ms for ' + fn.toString() + (last ? ' (' + last.message + ')' : ''));
  }

  // Marks the document we leave, then waits for one without the mark and
  // puts the collector into it.
  async navigated(go) {
    const pull = await this.evaluate(() => {
      window.sweetLeft = true;
      return window.sweetSaid || [];
    }).catch(() => []);
    this.said.push(...pull);
    await go();
    await this.waitForFunction(() => {
      if (window.sweetLeft) return false;
      if (!window.sweetSaid) {
        window.sweetSaid = [];
        for (const type of ['warn', 'error']) {
          const original = console[type].bind(console);
          console[type] = (...parts) => {
            window.sweetSaid.push(parts.map(String).join(' '));
            original(...parts);
          };
        }
      }
      return true;
    }, { timeout: 30000, polling: 10 });
  }

  open(url) { return this.navigated(() => this.driver.get(url)); }
  reload() { return this.navigated(() => this.driver.navigate().refresh()); }
  back() { return this.driver.navigate().back(); }

  // WebKitGTK has no touch screen to simulate: the driver's touch pointer
  // reaches the page as a mouse, which the game takes as the same tap.
  tap(x, y) {
    return this.driver.execute(new Command(Name.ACTIONS).setParameter('actions', [
      touchActions(x, y),
    ]));
  }

  key(name) {
    return this.driver.actions({ async: true }).sendKeys(Key[name.toUpperCase()]).perform();
  }

  async screenshot(file) { fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64')); }

  async warnings() {
    const now = await this.evaluate(() => window.sweetSaid || []).catch(() => []);
    return [...this.said, ...now];
  }

  async setOffline() { return false; }
  close() { return this.webkit.close(); }
}

// A W3C WebDriver touch at a point of the page: down (with the contact's
// properties, if any), a moment, up.
function touchActions(x, y, contact = {}) {
  return {
    type: 'pointer',
    id: 'finger',
    parameters: { pointerType: 'touch' },
    actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0, ...contact },
      { type: 'pause', duration: 50 },
      { type: 'pointerUp', button: 0 },
    ],
  };
}

// Firefox refuses the touch puppeteer sends (its angle without an
// azimuth), so the touch goes to the page's browsing context as BiDi
// actions of our own.
function firefoxTouch(page, x, y) {
  return page.mainFrame().browsingContext.performActions([
    touchActions(x, y, { width: 1, height: 1, pressure: 0.5 }),
  ]);
}

// Firefox in a window (WebGL through Mesa), or headless without WebGL.
function firefoxEngine(name, title, webgl) {
  return {
    name,
    title,
    desktop: true,
    // The warning the game gives where it has no WebGL.
    warns: webgl ? undefined : /no accelerated renderer.*drawing in software/,
    // SDL's software drawing makes one pixel of the canvas per point.
    pixelsPerPoint: webgl ? scale : 1,
    async start(desktop) {
      const browser = await firefox.launch(desktop, { webgl });
      const page = await browser.newPage();
      // BiDi's viewport has no mobile mode nor touch flag: the touches
      // themselves are touch events.
      await page.setViewport({ width, height, deviceScaleFactor: scale });
      return new PuppeteerSession(browser, page, firefoxTouch);
    },
  };
}

const engines = [
  {
    name: 'chromium',
    title: 'Chromium',
    async start() {
      const browser = await chromium.launch();
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
      return new ChromiumSession(browser, page, (p, x, y) => p.touchscreen.tap(x, y));
    },
  },
  firefoxEngine('firefox', 'Firefox ESR', true),
  // As a phone without WebGL sees it: SDL's software drawing.
  firefoxEngine('firefox-software', 'Firefox ESR headless, without WebGL', false),
  {
    name: 'webkit',
    title: 'WebKitGTK',
    desktop: true,
    async start(desktop) {
      const session = new WebKitSession(await webkit.launch(desktop));
      try {
        await session.fit();
      } catch (e) {
        await session.close();
        throw e;
      }
      return session;
    },
  },
];

// The engines named in SWEET_ENGINES (comma-separated), or all of them.
function chosen() {
  const names = (process.env.SWEET_ENGINES || '').split(',').filter(Boolean);
  const unknown = names.filter((n) => !engines.some((e) => e.name === n));
  if (unknown.length) {
    throw new Error('no engine ' + unknown.join(', ') + ' (there are ' +
                    engines.map((e) => e.name).join(', ') + ')');
  }
  return names.length ? engines.filter((e) => names.includes(e.name)) : engines;
}

// One desktop for every engine that needs one, started on first use.
let desktop;
async function startEngine(engine) {
  if (engine.desktop && !desktop) desktop = startDesktop();
  return engine.start(engine.desktop ? await desktop : undefined);
}
async function closeDesktop() {
  if (desktop) await (await desktop).close();
  desktop = undefined;
}

module.exports = { chosen, startEngine, closeDesktop, width, height, scale };
