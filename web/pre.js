// Start-up code built into sweet-rings.js, run before the game's main().
//
// Under node: the program is the command-line one, and the host's files are
// reachable under /host, with the working folder the host's own, so a path
// given on the command line (a script, a save folder, a record) means what
// it means on the desktop.
//
// In a page: progress lives in /save, kept in the browser's IndexedDB. It is
// read before main() runs, so the stored level is there before the map is
// built, and written back whenever the game has saved (Module.sweetPersist).
// Where the browser refuses the storage (a private window), the game plays
// on with progress for this visit only, and says so once.
/* global Module, FS, IDBFS, NODEFS, addRunDependency, removeRunDependency */
Module.preRun = Module.preRun || [];

if (typeof process === 'object' && process.versions && process.versions.node &&
    typeof window === 'undefined') {
  Module.sweetOnNode = true;
  // The wasm and data files lie beside this script, wherever node runs from.
  Module.locateFile = (file) => require('path').join(__dirname, file);
  // Written at once: the program may exit right after its last dump, and
  // node drops what a pipe has not taken yet.
  const fs = require('fs');
  const writeAll = (fd, text) => {
    let data = Buffer.from(text);
    while (data.length > 0) {
      try {
        data = data.subarray(fs.writeSync(fd, data));
      } catch (e) {
        if (e.code !== 'EAGAIN') throw e;  // a full pipe: its reader will take it
      }
    }
  };
  Module.print = (line) => writeAll(1, line + '\n');
  Module.printErr = (line) => writeAll(2, line + '\n');
  const pathOptions = new Set(['--script', '--save-dir', '--record', '--assets']);
  const onHost = (p) => (p.startsWith('/') ? '/host' + p : p);
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; ++i) {
    const eq = args[i].indexOf('=');
    if (eq > 0 && pathOptions.has(args[i].slice(0, eq))) {
      const value = args[i].slice(eq + 1);
      args[i] = args[i].slice(0, eq + 1) + (value === '-' ? value : onHost(value));
    } else if (pathOptions.has(args[i]) && i + 1 < args.length && args[i + 1] !== '-') {
      args[i + 1] = onHost(args[i + 1]);
      ++i;
    }
  }
  Module.arguments = args;
  Module.preRun.push(() => {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
    FS.chdir('/host' + process.cwd());
  });
} else {
  Module.preRun.push(() => {
    const dir = '/save';
    let refused = false;
    const refuse = (err) => {
      if (refused) return;
      refused = true;
      console.warn('Sweet Rings: this browser keeps no storage for the game (' +
                   (err && err.message ? err.message : err) +
                   '); progress is kept for this visit only');
    };
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    // Saves come one at a time and rarely; one still being written when the
    // next comes is followed by one more copy.
    let writing = false;
    let again = false;
    Module.sweetPersist = () => {
      if (refused) return;
      if (writing) {
        again = true;
        return;
      }
      writing = true;
      FS.syncfs(false, (err) => {
        writing = false;
        if (err) refuse(err);
        if (again) {
          again = false;
          Module.sweetPersist();
        }
      });
    };
    addRunDependency('sweet-save');
    // A storage that never answers must not keep the game from starting.
    let waiting = true;
    const done = (err) => {
      if (!waiting) return;
      waiting = false;
      clearTimeout(timeout);
      if (err) refuse(err);
      removeRunDependency('sweet-save');
    };
    const timeout = setTimeout(() => done(new Error('no answer from IndexedDB')), 5000);
    // The page opens the database while the game downloads (a first
    // visit's creates it, which takes a while); the file system takes that
    // connection instead of opening its own.
    const opened = Module.sweetStorage || Promise.resolve(null);
    opened.then((db) => {
      if (db) IDBFS.dbs[dir] = db;
      if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
      FS.syncfs(true, done);
    }).catch(done);
  });
}
