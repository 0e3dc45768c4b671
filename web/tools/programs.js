// The programs the tools start: found by an environment variable or on
// PATH, and stopped again.
'use strict';
const fs = require('fs');
const path = require('path');

function findProgram(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no ' + names[0] + ' found on PATH (or set ' + variable + ')');
}

// Ends a started program and waits until it is gone (at once if it is).
function stopProgram(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', resolve);
    child.kill('SIGTERM');
  });
}

module.exports = { findProgram, stopProgram };
