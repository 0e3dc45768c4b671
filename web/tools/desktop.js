// A screen and a sound device for the browsers that want a real window
// (Firefox draws with WebGL only in one, WebKit's MiniBrowser always opens
// one): Xvfb on a display it picks itself, and a PulseAudio server whose
// only output is a null sink, so a page's AudioContext can run. Both live
// in a folder of their own and end when closed.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { stopProgram } = require('./programs');

// Large enough for a 390 x 844 window drawn at three pixels to the point,
// with a browser's toolbar above it.
const screen = '1400x2900x24';

function waitForLine(stream, what, timeout) {
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(what + ' did not start')), timeout);
    stream.on('data', (chunk) => {
      text += chunk;
      const at = text.indexOf('\n');
      if (at >= 0) {
        clearTimeout(timer);
        resolve(text.slice(0, at));
      }
    });
  });
}

async function waitForFile(file, what, timeout) {
  for (const end = Date.now() + timeout; Date.now() < end;) {
    if (fs.existsSync(file)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(what + ' did not start');
}

// Xvfb writes the display it took to the descriptor it is given.
async function startScreen() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const failed = new Promise((_, reject) => xvfb.once('error', reject));
  const display = await Promise.race([waitForLine(xvfb.stdio[3], 'Xvfb', 20000), failed]);
  return { xvfb, display: ':' + display.trim() };
}

async function startSound(dir) {
  const socket = path.join(dir, 'pulse.socket');
  const pulse = spawn('pulseaudio', [
    '-n', '--daemonize=no', '--exit-idle-time=-1', '--disable-shm', '--log-target=stderr',
    '-L', 'module-null-sink', '-L', 'module-native-protocol-unix auth-anonymous=1 socket=' + socket,
  ], { stdio: 'ignore', env: { ...process.env, HOME: dir, XDG_RUNTIME_DIR: dir } });
  const failed = new Promise((_, reject) => pulse.once('error', reject));
  await Promise.race([waitForFile(socket, 'PulseAudio', 20000), failed]);
  return { pulse, server: 'unix:' + socket };
}

async function startDesktop() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sweet-desktop-'));
  const { xvfb, display } = await startScreen();
  let sound;
  try {
    sound = await startSound(dir);
  } catch (e) {
    await stopProgram(xvfb);
    throw e;
  }
  return {
    dir,
    // What a browser started on this desktop adds to its environment.
    env: { DISPLAY: display, PULSE_SERVER: sound.server },
    async close() {
      await Promise.all([stopProgram(sound.pulse), stopProgram(xvfb)]);
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

module.exports = { startDesktop };
