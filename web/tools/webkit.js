// Starts WebKitGTK's MiniBrowser through the machine's WebKitWebDriver and
// a W3C WebDriver session to it (selenium-webdriver), on the desktop it is
// given, at three pixels to the point. The browser's toolbar would keep its
// window wider than a phone: a GTK style sheet of our own shrinks it.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const { Builder } = require('selenium-webdriver');
const { stopProgram } = require('./programs');

const miniBrowsers = [
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/libexec/webkit2gtk-4.1/MiniBrowser',
];

function findMiniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  const found = miniBrowsers.find((f) => fs.existsSync(f));
  if (!found) throw new Error('no MiniBrowser found (install libwebkit2gtk-4.1-0, or set MINIBROWSER)');
  return found;
}

const toolbarStyle = `/* The toolbar as small as it goes, so the window can be a phone's width. */
* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; font-size: 1px; }
button, entry, image, label, box { -gtk-icon-transform: scale(0.1); }
`;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForDriver(url, driver, timeout) {
  for (const end = Date.now() + timeout; Date.now() < end;) {
    if (driver.exitCode !== null) throw new Error('WebKitWebDriver exited (' + driver.exitCode + ')');
    try {
      if ((await fetch(url + '/status')).ok) return;
    } catch (e) {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('WebKitWebDriver did not start');
}

async function launch(desktop) {
  const config = path.join(desktop.dir, 'webkit-config');
  fs.mkdirSync(path.join(config, 'gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(config, 'gtk-3.0', 'gtk.css'), toolbarStyle);
  const port = await freePort();
  const webDriver = spawn('WebKitWebDriver', ['--host=127.0.0.1', '--port=' + port], {
    stdio: 'ignore',
    env: { ...process.env, ...desktop.env, GDK_SCALE: '3', XDG_CONFIG_HOME: config },
  });
  const started = new Promise((_, reject) => webDriver.once('error', reject));
  const url = 'http://127.0.0.1:' + port;
  const stop = () => stopProgram(webDriver);
  let driver;
  try {
    await Promise.race([waitForDriver(url, webDriver, 20000), started]);
    driver = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      // Navigation returns at once, so the console collector goes in
      // before the game prints.
      pageLoadStrategy: 'none',
      'webkitgtk:browserOptions': {
        binary: findMiniBrowser(),
        args: ['--automation', '--autoplay-policy=allow'],
      },
    }).build();
  } catch (e) {
    await stop();
    throw e;
  }
  return {
    driver,
    async close() {
      await driver.quit().catch(() => {});
      await stop();
    },
  };
}

module.exports = { launch };
