// Finds a program the tools start: named by an environment variable, or
// the first of its usual names on PATH.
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

module.exports = { findProgram };
