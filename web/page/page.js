// The page's own code, before and around the game: checks that the browser
// can run it, downloads it behind a progress bar, starts it with the page's
// settings, and turns the browser's ways into the phone's: the first touch
// starts the sound, a hidden page is the app in the background, the back
// button is the back key. Anything that keeps the game from starting is
// said on the page, never left as a blank canvas.
//
// Settings in the address, for tests and bots (all optional):
//   ?scene=level11  the first scene     ?seed=7     the random source's seed
//   ?ads=none       the ad service      ?script=L   script lines, as the
//   headless runner reads them, separated by newlines or ';'; each dump
//   line is printed to the console and kept in sweetRings.dumps.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const problemBox = document.getElementById('problem');
  const waitingMark = document.getElementById('waiting');
  const notice = document.getElementById('insecure');
  let started = false;

  // What tests and the benchmark read from the page.
  const sweetRings = {
    ready: false,   // the game's first frame is about to run
    dumps: [],      // lines printed by the script's dump requests
    arrived: [],    // the data files put in place, by name, in order
    waiting: false, // the scene waits for a file still on its way
    problem: null,  // the text shown when the game could not start or stopped
    // The scene now.
    scene: () => window.Module.ccall('sweet_scene', 'string', [], []),
    // When the game started and first showed each scene, in milliseconds
    // since the page was opened.
    times: {},
    // The frame as the headless runner dumps it.
    dump: () => JSON.parse(window.Module.ccall('sweet_dump', 'string', [], [])),
  };
  window.sweetRings = sweetRings;

  function showProblem(text) {
    if (sweetRings.problem) return;
    sweetRings.problem = text;
    console.error('Sweet Rings: ' + text);
    problemBox.querySelector('.text').textContent = text;
    problemBox.hidden = false;
    loading.hidden = true;
  }
  problemBox.querySelector('.retry').addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('This browser cannot run WebAssembly, which the game needs. ' +
                'A recent Chrome, Firefox, Safari or Edge can.');
    return;
  }
  window.addEventListener('error', (e) => {
    if (!started) showProblem('The game could not start: ' + (e.message || 'a script failed') + '.');
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (!started) showProblem('The game could not start: ' + String(e.reason) + '.');
  });

  const params = new URLSearchParams(location.search);
  const args = [];
  for (const name of ['scene', 'seed', 'ads']) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  }
  const script = params.get('script');
  if (script !== null) args.push('--script', '/tmp/page.script');

  // The files before the first frame come with a progress bar. A
  // compressed answer tells only its compressed length, so the build writes
  // in each file's own size.
  const builtSizes = '__SIZES__';
  const known = typeof builtSizes === 'object' ? builtSizes : {};
  const sizes = {};
  const got = {};
  function progress() {
    const total = Object.values(sizes).reduce((a, b) => a + b, 0);
    const have = Object.values(got).reduce((a, b) => a + b, 0);
    const share = total > 0 ? Math.min(1, have / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    status.textContent = 'Loading ' + Math.round(share * 100) + '%';
  }

  // Counts what comes of a response for the bar, on a copy of it: the
  // response itself goes on to the compiler or into memory at the
  // network's pace, even while the page is busy with something else.
  function counted(url, response) {
    if (!response.ok) {
      throw new Error('could not download ' + url + ' (' + response.status + ' ' +
                      response.statusText + ').');
    }
    sizes[url] = known[url] || Number(response.headers.get('Content-Length')) || 0;
    got[url] = 0;
    if (!response.body || !response.body.getReader) return response;
    const reader = response.clone().body.getReader();
    const count = () => reader.read().then(({ done, value }) => {
      if (done) return undefined;
      got[url] += value.length;
      progress();
      return count();
    });
    count().catch(() => {});  // the response itself reports the failure
    return response;
  }

  // `bar`: the file counts in the loading bar (those before the first frame).
  async function download(url, bar = true) {
    try {
      const response = await fetch(url);
      if (bar) return counted(url, response);
      if (!response.ok) throw new Error('could not download ' + url + ' (' + response.status + ').');
      return response;
    } catch (e) {
      if (e.message.startsWith('could not download')) throw e;
      throw new Error('could not download ' + url + ' (' + e.message + '). Check the connection.');
    }
  }

  // The game's code is compiled while it downloads.
  async function compileGame(wasm) {
    const response = await wasm;
    if (WebAssembly.compileStreaming) {
      try {
        return await WebAssembly.compileStreaming(response);
      } catch (e) {
        if (!(e instanceof TypeError)) throw e;  // a server that does not say application/wasm
      }
    }
    return WebAssembly.compile(await (await download('sweet-rings.wasm')).arrayBuffer());
  }

  // Where each file of each data file lies in it, the packs in the order
  // a player needs them.
  async function downloadDataList() {
    const response = await download('sweet-rings.data.json');
    keepForOffline('sweet-rings.data.json', response.clone());
    try {
      const { packs } = await response.json();
      if (!Array.isArray(packs) || packs.length === 0) throw new Error('no packs');
      return packs;
    } catch (e) {
      throw new Error('could not read the list of its files (' + e.message + ').');
    }
  }

  // A data file's pictures, sounds and font, put where the game reads them
  // (the file system keeps each as a view into the downloaded bytes,
  // without a copy). The paths put in place.
  function unpackData(FS, bytes, pack) {
    const data = new Uint8Array(bytes);
    if (data.length !== pack.size) {
      throw new Error('could not start: the data file is damaged (' + pack.file + ' is ' +
                      data.length + ' bytes, not ' + pack.size + ').');
    }
    for (const f of pack.files) {
      const name = f.filename;
      if (!(f.start >= 0 && f.end >= f.start && f.end <= data.length)) {
        throw new Error('could not start: the data file is damaged (' + name + ' is not in it).');
      }
      const at = name.lastIndexOf('/');
      FS.mkdirTree(name.slice(0, at));
      FS.createDataFile(name.slice(0, at), name.slice(at + 1), data.subarray(f.start, f.end),
                        true, true, true);
    }
    return pack.files.map((f) => f.filename).join('\n');
  }

  // The files a first visit fetched go to the offline copy as they came,
  // so the service worker need not fetch them again; pages a worker
  // already serves get their files from it.
  function keepForOffline(url, response) {
    if (!('caches' in window) || !navigator.serviceWorker || navigator.serviceWorker.controller) {
      return;
    }
    caches.open('sweet-rings-incoming').then((c) => c.put(url, response)).catch(() => {});
  }

  async function fetchPack(pack, bar) {
    const response = await download(pack.file, bar);
    keepForOffline(pack.file, response.clone());
    return response.arrayBuffer();
  }

  // The packs after the first, one at a time in their order, so each has
  // the whole connection; put in place as each comes (once the game has
  // begun). A pack that fails is asked for again, later and later.
  // A page being left ends its downloads (some browsers as soon as the
  // next page is asked for): a failure is said only after a pause, by a
  // page still there.
  function fetchLaterPacks(packs, put) {
    return packs.reduce((before, pack) => before.then(async () => {
      for (let wait = 2000; ; wait = Math.min(30000, wait * 2)) {
        try {
          put(pack, await fetchPack(pack, false));
          return;
        } catch (e) {
          await new Promise((r) => setTimeout(r, wait));
          console.warn('Sweet Rings: ' + pack.file + ' did not come (' + e.message +
                       '); trying again');
        }
      }
    }), Promise.resolve());
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('could not download ' + src + '.'));
      document.body.appendChild(s);
    });
  }

  function audioContext() {
    return window.Module && window.Module.SDL2 && window.Module.SDL2.audioContext;
  }

  // Browsers refuse sound until the player has touched the page; the game
  // also needs its back key guard in the history, which only counts after
  // a touch.
  let touched = false;
  function firstTouch() {
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
    if (touched) return;
    touched = true;
    history.pushState({ sweetRings: true }, '');
  }
  for (const type of ['pointerdown', 'touchstart', 'keydown']) {
    window.addEventListener(type, firstTouch, { capture: true, passive: true });
  }

  // The back button goes to the game. In a level or on the map it is the
  // game's back key and the page stays; on the splash screen and the main
  // menu the game has no use for it, and the browser goes back.
  window.addEventListener('popstate', () => {
    if (!sweetRings.ready) return;
    if (window.Module._sweet_back()) history.pushState({ sweetRings: true }, '');
    else history.back();
  });

  // Hidden (tab switched, screen locked, another app) is the app in the
  // background: the game pauses its sound and its level, and the page's
  // sound device rests; shown again, the game decides what plays.
  function visibility() {
    if (!sweetRings.ready) return;
    const hidden = document.hidden;
    window.Module._sweet_page_visible(hidden ? 0 : 1);
    const ctx = audioContext();
    if (ctx) {
      if (hidden && ctx.state === 'running') ctx.suspend();
      else if (!hidden && ctx.state === 'suspended' && touched) ctx.resume();
    }
  }
  document.addEventListener('visibilitychange', visibility);

  // Touch on the game never scrolls, zooms, selects or opens a menu; the
  // page around it may still be zoomed, for those who need to.
  const block = (e) => e.preventDefault();
  const canvas = document.getElementById('canvas');  // also sized below
  canvas.addEventListener('contextmenu', block);
  canvas.addEventListener('touchmove', block, { passive: false });
  canvas.addEventListener('gesturestart', block);
  canvas.addEventListener('dblclick', block);
  document.addEventListener('selectstart', block);

  // The canvas covers the viewport exactly: sized from whole pixels, a
  // fraction rounded up (the page clips it), since the game's drawing is
  // sized from the canvas's CSS size rounded down.
  function sizeCanvas() {
    canvas.style.width = '';
    canvas.style.height = '';
    const box = document.body.getBoundingClientRect();
    if (box.width % 1) canvas.style.width = Math.ceil(box.width) + 'px';
    if (box.height % 1) canvas.style.height = Math.ceil(box.height) + 'px';
  }
  sizeCanvas();
  // What a notch, rounded corners and the home bar take of the screen, as
  // the browser tells it; the game keeps its canvas clear of it.
  const safeProbe = document.createElement('div');
  safeProbe.className = 'safe-area';
  document.body.appendChild(safeProbe);
  let gameRan = false;  // the game's functions can be called
  function tellSafeArea() {
    if (!gameRan) return;
    const css = getComputedStyle(safeProbe);
    const px = (side) => parseFloat(css['padding' + side]) || 0;
    window.Module._sweet_safe_area(px('Top'), px('Right'), px('Bottom'), px('Left'));
  }
  // Before the game's own handler (added later) reads the canvas's size.
  window.addEventListener('resize', () => {
    sizeCanvas();
    tellSafeArea();
  });

  // Progress is kept in the database the game's file system uses for its
  // save folder (same name, version and store); opened now, while the game
  // downloads, and handed over when the game starts.
  function openStorage() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('/save', 21);
      } catch (e) {
        resolve(null);  // refused: the game finds out and says so
        return;
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        const store = db.objectStoreNames.contains('FILE_DATA')
          ? request.transaction.objectStore('FILE_DATA') : db.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp')) {
          store.createIndex('timestamp', 'timestamp', { unique: false });
        }
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }
  const storage = typeof indexedDB === 'object' && indexedDB ? openStorage() : Promise.resolve(null);

  // A browser takes a while to make its sound device (a tenth of a second
  // on some), so it is made while the files download; SDL takes it instead
  // of making its own. It stays silent until the first touch.
  function makeAudioContext() {
    const Context = window.AudioContext || window.webkitAudioContext;
    try {
      return Context ? new Context() : undefined;
    } catch (e) {
      return undefined;  // no sound: SDL finds out and the game plays silently
    }
  }

  // A sound of the data file decoded by the browser, off the game's thread,
  // into samples the game's sound device plays: its rate, its channels
  // interleaved, 32-bit float or 16-bit. 0 when it cannot: the game then
  // decodes the sound itself.
  const F32 = 0x8120;
  const S16 = 0x8010;
  function decodeSound(name, path, rate, format, channels) {
    const ctx = audioContext();
    if (!ctx || !ctx.decodeAudioData || ctx.sampleRate !== rate) return 0;
    if ((format !== F32 && format !== S16) || channels < 1) return 0;
    let file;
    try {
      file = window.Module.FS.readFile(path);
    } catch (e) {
      return 0;
    }
    ctx.decodeAudioData(file.buffer.slice(file.byteOffset, file.byteOffset + file.byteLength))
      .then((sound) => {
        const M = window.Module;
        const count = sound.length * channels;
        const size = format === F32 ? 4 : 2;
        const at = M._sweet_sound_buffer(count * size);
        if (!at) return;
        // The heap may have grown for the samples: its views come after.
        const out = format === F32 ? new Float32Array(M.HEAPU8.buffer, at, count)
          : new Int16Array(M.HEAPU8.buffer, at, count);
        for (let c = 0; c < channels; ++c) {
          const plane = sound.getChannelData(Math.min(c, sound.numberOfChannels - 1));
          for (let i = 0, o = c; i < plane.length; ++i, o += channels) {
            out[o] = format === F32 ? plane[i]
              : Math.max(-32768, Math.min(32767, Math.round(plane[i] * 32767)));
          }
        }
        M.ccall('sweet_sound_decoded', null, ['string', 'number', 'number'],
                [name, at, count * size]);
      })
      .catch(() => {});  // the game decodes it itself when it first plays it
    return 1;
  }

  // The game's code starts as soon as it is compiled: its main() makes the
  // canvas's drawing and the sound while the data file downloads, and the
  // game begins when the data has come.
  async function start() {
    const wasm = download('sweet-rings.wasm');
    wasm.then((r) => keepForOffline('sweet-rings.wasm', r.clone()), () => {});
    const list = downloadDataList();
    // The first pack has a name of its own, so it comes beside its list.
    const data = fetchPack({ file: 'sweet-rings.data' }, true);
    const compiled = compileGame(wasm);
    // Failures are awaited in turn below, not reported as stray ones first.
    data.catch(() => {});
    list.catch(() => {});
    compiled.catch(() => {});
    // The compiler has the code's response by then, and goes on with it
    // while the page is busy.
    await wasm.catch(() => {});
    const sound = makeAudioContext();
    let mainRan;
    const waiting = new Promise((resolve) => { mainRan = resolve; });
    window.Module = {
      canvas,
      arguments: args,
      SDL2: sound ? { audioContext: sound } : undefined,
      instantiateWasm: (imports, receive) => {
        compiled.then((code) => WebAssembly.instantiate(code, imports)
          .then((instance) => receive(instance, code))
          .catch((e) => showProblem('The game could not start: ' + e.message + '.')), () => {});
        return {};
      },
      sweetStorage: storage,
      sweetWaiting: (on) => {
        sweetRings.waiting = on;
        waitingMark.hidden = !on;
      },
      sweetDecodeSound: decodeSound,
      preRun: [() => {
        sweetRings.times.preRun = performance.now();
        if (script !== null) {
          window.Module.FS.writeFile('/tmp/page.script', script.replace(/;/g, '\n') + '\n');
        }
      }],
      postRun: [() => {
        gameRan = true;
        tellSafeArea();
        mainRan();
      }],
      print: (line) => {
        console.log(line);
        if (line.startsWith('{')) sweetRings.dumps.push(line);
      },
      printErr: (line) => console.warn(line),
      onAbort: (what) => showProblem('The game stopped: ' + what + '.'),
      sweetProblem: (text) => showProblem('The game stopped: ' + text + '.'),
      sweetStarted: () => {
        started = true;
        sweetRings.ready = true;
        sweetRings.times.started = performance.now();
        const watch = () => {
          const scene = sweetRings.scene();
          if (!(scene in sweetRings.times)) sweetRings.times[scene] = performance.now();
          requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
        loading.classList.add('gone');
        setTimeout(() => { loading.hidden = true; }, 300);
        if (document.hidden) visibility();
      },
    };
    const running = loadScript('sweet-rings.js');
    running.catch(() => {});
    await compiled;
    const bytes = await data;
    const packs = await list;
    sweetRings.times.downloaded = performance.now();
    status.textContent = 'Starting';
    // The rest comes while the first screens play, in the order a player
    // needs it; what comes before the game begins waits for it.
    let begun = false;
    const early = [];
    const put = (pack, got) => {
      if (!begun) {
        early.push([pack, got]);
        return;
      }
      try {
        const paths = unpackData(window.Module.FS, got, pack);
        window.Module.ccall('sweet_files_arrived', null, ['string'], [paths]);
        sweetRings.arrived.push(pack.name);
      } catch (e) {
        console.warn('Sweet Rings: ' + e.message);
      }
    };
    const later = fetchLaterPacks(packs.slice(1), put);
    await running;
    await waiting;
    if (sweetRings.problem) return;
    // With the game's code running, its files go in place and the game
    // begins, with nothing of the browser's in between.
    unpackData(window.Module.FS, bytes, packs[0]);
    sweetRings.arrived.push(packs[0].name);
    const coming = packs.slice(1).flatMap((p) => p.files.map((f) => f.filename));
    window.Module.ccall('sweet_files_coming', null, ['string'], [coming.join('\n')]);
    window.Module._sweet_begin();
    begun = true;
    for (const [pack, got] of early.splice(0)) put(pack, got);
    await later;
    sweetRings.times.allArrived = performance.now();
    registerWorker();
  }
  start().catch((e) => showProblem('The game ' + e.message));

  // The offline copy is made once every file has come, from what the page
  // fetched. A service worker needs a secure page: HTTPS, or this machine
  // itself.
  const noWorker = location.protocol === 'http:' && !window.isSecureContext;
  if (noWorker) {
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, 15000);
  }
  function registerWorker() {
    if (location.protocol === 'file:' || noWorker || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('Sweet Rings: no offline copy (' + e.message + ')');
    });
  }
}());
