// Starts the machine's Chromium for the page's tools and tests through
// puppeteer-core: found on PATH, or named by CHROMIUM. Root cannot run
// Chromium's sandbox, so only root goes without it.
'use strict';
const puppeteer = require('puppeteer-core');
const { findProgram } = require('./programs');

async function launch(extraArgs = []) {
  const args = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', ...extraArgs,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const executablePath = findProgram('CHROMIUM', ['chromium', 'chromium-browser', 'google-chrome']);
  return puppeteer.launch({ executablePath, headless: true, args });
}

module.exports = { launch };
