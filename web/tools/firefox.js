// Starts the machine's Firefox ESR through puppeteer-core, which speaks
// WebDriver BiDi to it: found on PATH, or named by FIREFOX. It opens a real
// window on the desktop it is given, with WebGL; or, without WebGL, as a
// phone that has none, headless, where the game draws in software. It plays
// sound without a first touch, as the tests cannot wait for one.
'use strict';
const puppeteer = require('puppeteer-core');
const { findProgram } = require('./programs');

async function launch(desktop, { webgl = true } = {}) {
  const env = { ...process.env, ...desktop.env };
  if (!webgl) delete env.DISPLAY;
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: findProgram('FIREFOX', ['firefox-esr', 'firefox']),
    headless: !webgl,
    env,
    extraPrefsFirefox: {
      'media.autoplay.default': 0,
      'media.autoplay.blocking_policy': 0,
      // Touch events, as on a phone.
      'dom.w3c_touch_events.enabled': 1,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'webgl.disabled': !webgl,
    },
  });
}

module.exports = { launch };
