// Starts Tobble on the page: takes the one lock of the saved game (a second tab says so and does
// not start), fetches the WebAssembly and the package with a progress bar, puts the package in
// the module's memory files and the saved game (IndexedDB) in its saved folder, then runs the
// game. Afterwards it lays the canvas out, copies the saved folder back to IndexedDB after every
// file the game writes there, and answers the game's calls to the page.
'use strict';
(() => {
  const site = JSON.parse(document.getElementById('tobble-site').textContent);
  const address = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const kLockName = 'tobble-saved-game';
  const kSavedFolder = '/save';
  const kPackageRoot = '/package';

  const language = (() => {
    const asked = address.get('lang') || (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    return asked.toLowerCase().startsWith('ru') ? 'ru' : 'en';
  })();
  const texts = {
    en: {
      loading: 'Loading… %d%',
      starting: 'Starting…',
      otherTab: 'Tobble is already open in another tab of this browser. Play there, or close it and reload this page.',
      ended: 'Tobble has closed. Your game is saved.',
      again: 'Play again',
      failed: 'Tobble could not start: %s. Reload the page to try again.',
      noWebGL: 'this browser gives the page no WebGL',
      fullScreen: 'Full screen',
    },
    ru: {
      loading: 'Загрузка… %d%',
      starting: 'Запуск…',
      otherTab: 'Tobble уже открыт в другой вкладке этого браузера. Играйте там или закройте её и обновите эту страницу.',
      ended: 'Tobble закрыт. Игра сохранена.',
      again: 'Играть снова',
      failed: 'Tobble не запустился: %s. Обновите страницу, чтобы попробовать ещё раз.',
      noWebGL: 'браузер не даёт странице WebGL',
      fullScreen: 'Во весь экран',
    },
  }[language];
  document.documentElement.lang = language;

  function showMessage(text, button, action) {
    document.getElementById('loading').classList.add('hidden');
    document.getElementById('message').classList.remove('hidden');
    document.getElementById('message-text').textContent = text;
    const element = document.getElementById('message-button');
    element.classList.toggle('hidden', !button);
    if (button) {
      element.textContent = button;
      element.onclick = action;
    }
  }
  function fail(reason) {
    console.error('tobble: ' + reason);
    showMessage(texts.failed.replace('%s', reason));
  }

  // --- one tab at a time: the Web Locks API where the page may use it, else a question on a
  // broadcast channel that an open tab answers.
  function holdTheSavedGame(start) {
    if (navigator.locks) {
      navigator.locks.request(kLockName, {ifAvailable: true}, lock => {
        if (!lock) return showMessage(texts.otherTab);
        start();
        return new Promise(() => {});  // held while the page lives
      });
      return;
    }
    const channel = new BroadcastChannel(kLockName);
    let answered = false;
    channel.onmessage = event => {
      if (event.data === 'open?') channel.postMessage('open');
      if (event.data === 'open') answered = true;
    };
    channel.postMessage('open?');
    setTimeout(() => answered ? showMessage(texts.otherTab) : start(), 300);
  }

  // --- loading with progress
  const received = new Map();
  const total = site.wasmBytes + site.packageBytes;
  function showProgress() {
    let bytes = 0;
    for (const count of received.values()) bytes += count;
    const share = Math.min(1, bytes / total);
    document.getElementById('progress').style.width = (share * 100).toFixed(1) + '%';
    document.getElementById('progress-text').textContent =
        share < 1 ? texts.loading.replace('%d', Math.floor(share * 100)) : texts.starting;
  }
  async function fetchBytes(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    const parts = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      received.set(name, length);
      showProgress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }
  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(name + ' did not load'));
      document.body.appendChild(script);
    });
  }

  // The module while it starts (the game saves during its start) and after.
  let instance = null;

  // --- the canvas: the whole window at the screen's pixel density; the engine fits the game in it.
  let module = null;
  function layOut() {
    const width = window.innerWidth, height = window.innerHeight;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    const button = document.getElementById('full-screen');
    button.classList.toggle('hidden', !module || height >= width || !!document.fullscreenElement ||
                                          !document.fullscreenEnabled);
    if (module) module._tobble_canvas_resized(canvas.width, canvas.height);
  }
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.fullscreenEnabled) document.documentElement.requestFullscreen().catch(() => {});
  }

  // --- the saved folder back to IndexedDB: one copy at a time, and one more when files changed
  // during it. Each copy is one IndexedDB transaction: a killed browser keeps the last whole one.
  // A page that goes away cannot wait for its last copy; the files not yet copied are kept in the
  // page's local storage then (which the browser writes at once) and copied on the next start.
  const kJournal = 'tobble-saved-files';
  let syncing = [], changed = new Set();
  function copySavedFolder(path) {
    if (path) changed.add(path);
    if (syncing.length) return;
    syncing = [...changed];
    changed = new Set();
    instance.FS.syncfs(false, error => {
      if (error) {
        console.error('tobble: the saved game did not reach IndexedDB: ' + error);
        for (const path of syncing) changed.add(path);
      }
      syncing = [];
      if (changed.size && !error) copySavedFolder();
      else if (!error) document.dispatchEvent(new Event('tobble-saved'));
    });
  }
  function keepUncopiedFiles() {
    const journal = {};
    for (const path of new Set([...syncing, ...changed])) {
      try {
        journal[path] = instance.FS.readFile(path, {encoding: 'utf8'});
      } catch (error) {
        journal[path] = null;  // gone
      }
    }
    if (Object.keys(journal).length) localStorage.setItem(kJournal, JSON.stringify(journal));
  }
  // After the saved folder came from IndexedDB: what the last page could not copy goes on top.
  function applyKeptFiles(FS) {
    const text = localStorage.getItem(kJournal);
    if (!text) return;
    try {
      for (const [path, contents] of Object.entries(JSON.parse(text))) {
        if (!path.startsWith(kSavedFolder + '/')) continue;
        if (contents === null) {
          try { FS.unlink(path); } catch (error) {}
        } else {
          FS.writeFile(path, contents);
          changed.add(path);
        }
      }
    } catch (error) {
      console.warn('tobble: the files kept by the last page are unreadable: ' + error);
    }
    localStorage.removeItem(kJournal);
  }

  async function start() {
    showProgress();
    const ratio = window.devicePixelRatio || 1;
    const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    const seed = address.has('seed') ? Number(address.get('seed')) : -1;
    let wasm, files, data;
    try {
      [wasm, files, data] = await Promise.all([
        fetchBytes(site.wasm), fetch(site.files).then(response => response.json()), fetchBytes(site.package),
        loadScript(site.script),
      ]);
    } catch (error) {
      return fail(error.message);
    }
    const settings = {
      canvas,
      wasmBinary: wasm,
      print: text => console.log(text),
      printErr: text => console.warn(text),
      tobblePage: {
        language,
        // Phones' CSS pixels are about 1/160 inch, desktops' 1/96.
        dotsPerInch: (coarse ? 160 : 96) * ratio,
        seed: Number.isInteger(seed) && seed >= 0 ? seed : -1,
        savedFileChanged: path => copySavedFolder(path),
        gameEnded: () => showMessage(texts.ended, texts.again, () => location.reload()),
        openUrl: url => window.open(url, '_blank', 'noopener'),
        failed: reason => fail(reason),
      },
      preRun: [instance => {
        const FS = instance.FS;
        for (const file of files) {
          const slash = file.path.lastIndexOf('/');
          if (slash > 0) FS.mkdirTree(kPackageRoot + '/' + file.path.slice(0, slash));
          FS.writeFile(kPackageRoot + '/' + file.path, data.subarray(file.offset, file.offset + file.size));
        }
        FS.mkdir(kSavedFolder);
        FS.mount(FS.filesystems.IDBFS, {}, kSavedFolder);
        instance.addRunDependency('saved-game');
        FS.syncfs(true, error => {
          if (error) console.error('tobble: the saved game could not be read from IndexedDB: ' + error);
          applyKeptFiles(FS);
          instance.removeRunDependency('saved-game');
        });
      }],
      onRuntimeInitialized: () => {
        document.getElementById('loading').classList.add('hidden');
      },
      onAbort: reason => fail(String(reason)),
    };
    settings.tobbleAudio = new TobbleAudio(settings);
    instance = settings;
    layOut();
    if (!document.createElement('canvas').getContext('webgl')) return fail(texts.noWebGL);
    try {
      module = await createTobble(settings);
    } catch (error) {
      return fail(String(error));
    }
    window.tobble = module;
    if (changed.size) copySavedFolder();
    layOut();
    window.addEventListener('resize', layOut);
    window.addEventListener('pagehide', () => {
      module._tobble_page_closing();
      keepUncopiedFiles();
    });
    document.addEventListener('fullscreenchange', layOut);
    document.getElementById('full-screen').title = texts.fullScreen;
    document.getElementById('full-screen').onclick = toggleFullScreen;
    window.addEventListener('keydown', event => {
      if ((event.key === 'f' || event.key === 'F') && !event.repeat) toggleFullScreen();
    });
  }

  holdTheSavedGame(start);
})();
