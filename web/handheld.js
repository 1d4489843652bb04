// The page around one program: shows its 240 x 320 screen in the canvas at the largest whole
// scale that fits (or, where that would be small, the largest scale), turns taps and keys into
// the handheld's input, keeps the program's log and its working sheet in the browser's
// storage, offers to start the program again once it has ended, and switches between the
// screen and the full-size sheet (web/full_sheet.js).
'use strict';

(() => {
  const kScreenWidth = 240;
  const kScreenHeight = 320;

  // Raw input kinds of the layer (handheld_post_input).
  const Input = {stylusDown: 0, stylusMove: 1, stylusUp: 2, keyDown: 3, keyUp: 4, character: 5};

  // The keys the handheld's edit cells and boxes know, as virtual keys.
  const kVirtualKeys = {
    Backspace: 0x08, Tab: 0x09, Enter: 0x0d, Shift: 0x10, Escape: 0x1b, End: 0x23, Home: 0x24, ArrowLeft: 0x25,
    ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Delete: 0x2e, Control: 0x11, Alt: 0x12,
    F10: 0x79,
  };
  // What moves the stylus, as the layer takes it with a stylus event: a finger or a pen may land
  // beside a small button and still press it.
  const kPointers = {mouse: 0, touch: 1, pen: 2};
  const pointerOf = (event) => kPointers[event.pointerType] ?? 0;
  // A letter typed with Ctrl or Alt held is a command key (Ctrl+S, Alt+F): its virtual key.
  const commandKey = (event) => ((event.ctrlKey || event.altKey) && /^[a-z]$/i.test(event.key) ?
                                     event.key.toUpperCase().charCodeAt(0) :
                                     undefined);

  // ---- The log in IndexedDB: one record per log file, its bytes. ----

  const kDatabase = 'handheld-logs';
  const kStore = 'logs';

  function openLogs() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kStore);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('log storage is blocked'));
    });
  }

  let logs = null;
  function logDatabase() {
    if (!logs) {
      logs = openLogs().catch((error) => {
        logs = null;
        throw error;
      });
    }
    return logs;
  }

  // Appends in one transaction: the read and the write of the record cannot interleave with
  // another page's, and either both stand or neither does.
  async function appendToLog(name, bytes) {
    const db = await logDatabase();
    return new Promise((resolve) => {
      let tx;
      try {
        tx = db.transaction(kStore, 'readwrite', {durability: 'strict'});
      } catch (error) {
        resolve(false);
        return;
      }
      const store = tx.objectStore(kStore);
      const read = store.get(name);
      read.onsuccess = () => {
        const before = read.result instanceof Uint8Array ? read.result : new Uint8Array(0);
        const after = new Uint8Array(before.length + bytes.length);
        after.set(before, 0);
        after.set(bytes, before.length);
        store.put(after, name);
      };
      tx.oncomplete = () => resolve(true);
      tx.onerror = () => resolve(false);
      tx.onabort = () => resolve(false);
    });
  }

  async function readLog(name) {
    const db = await logDatabase();
    return new Promise((resolve, reject) => {
      const request = db.transaction(kStore, 'readonly').objectStore(kStore).get(name);
      request.onsuccess = () =>
        resolve(request.result instanceof Uint8Array ? request.result : null);
      request.onerror = () => reject(request.error);
    });
  }

  // ---- The page ----

  const body = document.body;
  const program = body.dataset.program;
  const logName = body.dataset.log;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  const endedNote = document.getElementById('ended');
  const restart = document.getElementById('restart');
  const download = document.getElementById('download');
  const stage = document.getElementById('stage');

  // Figures that the benchmarks read.
  const timings = {firstFrame: null, frames: 0, lastFrame: null, lastInput: null};
  window.handheldTimings = timings;
  // The program has shown its screen and waits for input with none pending.
  window.handheldIdle = () => module !== null && waiting !== null && timings.frames > 0;

  const screenBox = document.getElementById('screen-box');
  const smallNote = document.getElementById('small-note');

  // The largest whole number of device pixels per screen pixel that fits the free space, and
  // the canvas placed on whole device pixels: each screen pixel a square of them. Where that
  // would leave the screen below 1.5 CSS pixels per screen pixel (a small window, or browser
  // zoom), the largest scale that fits, drawn smoothly.
  const kSmallestCrisp = 1.5;
  function fitCanvas() {
    if (stage.hidden) return;
    const ratio = window.devicePixelRatio || 1;
    const free = stage.getBoundingClientRect();
    const cssWidth = Math.max(free.width, 1);
    const cssHeight = Math.max(window.innerHeight - free.top - footerHeight(), 1);
    const fits = Math.min(cssWidth / kScreenWidth, cssHeight / kScreenHeight);
    let scale = Math.floor(fits * ratio);  // device pixels per screen pixel
    const smooth = scale / ratio < kSmallestCrisp && fits * ratio !== scale;
    if (smooth) scale = fits * ratio;
    screenBox.style.width = `${(kScreenWidth * scale) / ratio}px`;
    screenBox.style.height = `${(kScreenHeight * scale) / ratio}px`;
    const box = screenBox.getBoundingClientRect();
    const dx = (Math.round(box.left * ratio) - box.left * ratio) / ratio;
    const dy = (Math.round(box.top * ratio) - box.top * ratio) / ratio;
    canvas.style.transform = `translate(${dx}px, ${dy}px) scale(${scale / ratio})`;
    canvas.classList.toggle('smooth', smooth);
    canvas.dataset.scale = smooth ? scale.toFixed(3) : String(scale);
    // Below 1.5 CSS pixels a screen pixel the page points to the full-size sheet.
    smallNote.hidden = scale / ratio >= kSmallestCrisp;
  }

  function footerHeight() {
    const footer = document.getElementById('footer');
    return footer ? footer.getBoundingClientRect().height + 8 : 0;
  }

  let ratioQuery = null;
  function watchPixelRatio() {
    if (ratioQuery) ratioQuery.removeEventListener('change', onRatioChange);
    ratioQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    ratioQuery.addEventListener('change', onRatioChange);
  }
  function onRatioChange() {
    fitCanvas();
    watchPixelRatio();
  }

  // ---- The running program ----

  let module = null;
  let afterFirstFrame = () => {};
  let waiting = null;  // resolves the program's wait for input

  function post(kind, x = 0, y = 0, key = 0, ch = 0) {
    if (!module) return;
    timings.lastInput = performance.now();
    module._handheld_post_input(kind, x, y, key, ch);
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake();
    }
  }

  const glue = {
    // The screen's pixels (a view of the program's memory, valid for this call); only the
    // rectangle given has changed.
    showFrame(rgba, width, height, left, top, changedWidth, changedHeight) {
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, left, top, changedWidth,
                           changedHeight);
      const now = performance.now();
      if (timings.firstFrame === null) {
        timings.firstFrame = now;
        performance.mark('first-frame');
        setTimeout(afterFirstFrame, 0);
      }
      timings.lastFrame = now;
      timings.frames += 1;
    },
    showTitle(title) {
      if (title) document.title = title;
    },
    nextInput() {
      return new Promise((resolve) => {
        waiting = resolve;
      });
    },
    ended() {
      module = null;
      waiting = null;
      running = false;
      canvas.classList.add('ended');
      endedNote.hidden = false;
      restart.focus();
    },
    appendToLog: saveToLog,
    // The working sheet as the program keeps it (null: forget it).
    keepSheet(json) {
      keptByProgram = json;
      sheetStore.writeText(json);
    },
    // A text of the sheet kept when the program started: row -1 the total, column -1 the page.
    keptText(row, column) {
      const sheet = startSheet;
      if (!sheet) return null;
      if (row === -1) return typeof sheet.total === 'string' ? sheet.total : null;
      if (column === -1) return String(sheet.page === 1 ? 1 : 0);
      const cells = Array.isArray(sheet.rows) ? sheet.rows[row] : null;
      const value = cells ? cells[column === 1 ? 0 : 1] : null;
      return typeof value === 'string' ? value : null;
    },
  };

  async function saveToLog(name, bytes) {
    try {
      const kept = await appendToLog(name, bytes);
      if (kept) {
        refreshDownload();
        if (saves) saves.postMessage(name);
      }
      return kept;
    } catch (error) {
      return false;
    }
  }

  // ---- The working sheet, kept as it is typed in either view ----

  // The page's head read the kept sheet and view once (program.html.in); later reads go to
  // the storage.
  const kSheetKey = `handheld-sheet:${program}`;
  let early = window.handheldKept || null;
  const sheetStore = {
    readText() {
      if (early) {
        const text = early.sheet;
        early.sheet = undefined;
        if (text !== undefined) return text;
      }
      try {
        return localStorage.getItem(kSheetKey);
      } catch (error) {
        return null;
      }
    },
    read() {
      return this.parse(this.readText());
    },
    parse(json) {
      try {
        return json ? JSON.parse(json) : null;
      } catch (error) {
        return null;
      }
    },
    writeText(json) {
      if (early) early.sheet = undefined;
      try {
        if (json === null) localStorage.removeItem(kSheetKey);
        else localStorage.setItem(kSheetKey, json);
      } catch (error) {
        // A full or refused storage keeps the sheet on the page only.
      }
    },
    write(sheet) {
      this.writeText(sheet === null ? null : JSON.stringify(sheet));
    },
  };
  let startSheet = null;     // the kept sheet the running program started from
  let keptByProgram = null;  // what the running program kept last

  // An instance of the program's module from the module compiled as the page loaded (every
  // start reuses it). Without `run`, main does not run: the full-size sheet's arithmetic only.
  function instantiate(run, handheld) {
    return window.HandheldProgram({
      thisProgram: program,
      noInitialRun: !run,
      onRuntimeInitialized: () => run && performance.mark('program-started'),
      instantiateWasm: (imports, receive) => {
        window.handheldModule
            .then((compiled) => WebAssembly.instantiate(compiled, imports)
                                    .then((instance) => receive(instance, compiled)))
            .catch((error) => console.error(`${program} cannot start: ${error}`));
        return {};
      },
      handheld,
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
    });
  }

  let running = false;  // a program is running or starting
  let generation = 0;   // which start the glue's calls belong to
  function start() {
    endedNote.hidden = true;
    canvas.classList.remove('ended');
    waiting = null;
    module = null;
    running = true;
    const mine = ++generation;
    keptByProgram = sheetStore.readText();
    startSheet = sheetStore.parse(keptByProgram);
    performance.mark('program-loading');
    // A program left behind by a newer start no longer reaches the page.
    const own = Object.fromEntries(Object.entries(glue).map(([name, f]) => [name, (...args) => {
      if (mine !== generation) return name === 'nextInput' ? new Promise(() => {}) : undefined;
      return f(...args);
    }]));
    instantiate(true, own).then((instance) => {
      if (mine === generation) module = instance;
    });
  }

  // ---- Taps ----

  function screenPoint(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - rect.left) * kScreenWidth) / rect.width);
    const y = Math.floor(((event.clientY - rect.top) * kScreenHeight) / rect.height);
    return {
      x: Math.min(Math.max(x, 0), kScreenWidth - 1),
      y: Math.min(Math.max(y, 0), kScreenHeight - 1),
    };
  }

  let stylus = null;  // the pointer that holds the stylus down
  canvas.addEventListener('pointerdown', (event) => {
    if (stylus !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
    event.preventDefault();
    canvas.focus({preventScroll: true});
    stylus = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    const p = screenPoint(event);
    post(Input.stylusDown, p.x, p.y, pointerOf(event));
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId !== stylus) return;
    const p = screenPoint(event);
    post(Input.stylusMove, p.x, p.y, pointerOf(event));
  });
  const lift = (event) => {
    if (event.pointerId !== stylus) return;
    stylus = null;
    const p = screenPoint(event);
    post(Input.stylusUp, p.x, p.y, pointerOf(event));
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // ---- Keys ----

  function typedUnits(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    // One character: a single UTF-16 unit or a surrogate pair.
    if (event.key.length === 1 || (event.key.length === 2 && event.key.codePointAt(0) > 0xffff)) {
      return event.key;
    }
    return null;
  }

  // Keys go to the program unless a link or button of the page has the focus.
  const forProgram = (event) => module !== null && body.dataset.view !== 'sheet' &&
                                 (event.target === canvas || event.target === document.body);

  document.addEventListener('keydown', (event) => {
    if (!forProgram(event)) return;
    // From the page itself Tab goes through the page's links and buttons.
    if (event.key === 'Tab' && event.target !== canvas) return;
    const key = kVirtualKeys[event.key] ?? commandKey(event);
    // Tab past the program's last control (or Shift+Tab before its first) leaves the canvas.
    if (event.key === 'Tab' && event.target === canvas &&
        module._handheld_tab_leaves(event.shiftKey ? 1 : 0)) {
      return;
    }
    if (key !== undefined) {
      event.preventDefault();
      post(Input.keyDown, 0, 0, key);
      return;
    }
    const units = typedUnits(event);
    if (units === null) return;
    event.preventDefault();
    for (let i = 0; i < units.length; ++i) post(Input.character, 0, 0, 0, units.charCodeAt(i));
  });
  document.addEventListener('keyup', (event) => {
    const key = kVirtualKeys[event.key] ?? commandKey(event);
    if (!forProgram(event) || key === undefined || event.key === 'Tab') return;
    event.preventDefault();
    post(Input.keyUp, 0, 0, key);
  });

  // ---- The log's download link ----

  // The other pages of the site hear of every save, so that their links offer the whole log.
  const saves = 'BroadcastChannel' in window ? new BroadcastChannel('handheld-log-saves') : null;
  if (saves) {
    saves.onmessage = (event) => {
      if (event.data === logName) refreshDownload();
    };
  }

  let downloadUrl = null;
  async function refreshDownload() {
    let bytes = null;
    try {
      bytes = await readLog(logName);
    } catch (error) {
      bytes = null;
    }
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = null;
    if (bytes) {
      downloadUrl = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
      download.href = downloadUrl;
      download.removeAttribute('aria-disabled');
      download.title = `${logName}, ${bytes.length} bytes`;
    } else {
      download.removeAttribute('href');
      download.setAttribute('aria-disabled', 'true');
      download.title = 'Nothing saved yet';
    }
  }

  // ---- The two views: the handheld screen and the full-size sheet ----

  const sheetRoot = document.getElementById('sheet');
  const viewSwitch = document.getElementById('switch');
  const bar = document.getElementById('bar');
  const footer = document.getElementById('footer');
  const toSheet = document.getElementById('to-sheet');
  const kViewKey = 'handheld-view';
  let fullSheet = null;
  let scoring = null;  // the module instance that serves the full-size sheet

  // A phone, or a window where the screen would be drawn below 1.5 CSS pixels a screen pixel,
  // opens on the full-size sheet; a choice made with the switch is kept.
  function firstView() {
    let chosen = early ? early.view : null;
    if (!early) {
      try {
        chosen = localStorage.getItem(kViewKey);
      } catch (error) {
        chosen = null;
      }
    }
    if (chosen === 'screen' || chosen === 'sheet') return chosen;
    const free = Math.min(window.innerWidth / kScreenWidth,
                          (window.innerHeight - 80) / kScreenHeight);
    const phone = window.matchMedia('(pointer: coarse)').matches &&
                  window.matchMedia('(max-width: 720px)').matches;
    return phone || free < kSmallestCrisp ? 'sheet' : 'screen';
  }

  async function showView(view, {remember = false, focus = false} = {}) {
    if (remember) {
      try {
        localStorage.setItem(kViewKey, view);
      } catch (error) {
        // not kept
      }
    }
    const onSheet = view === 'sheet';
    body.dataset.view = view;
    stage.hidden = onSheet;
    sheetRoot.hidden = !onSheet;
    toSheet.hidden = onSheet;
    viewSwitch.textContent = onSheet ? 'Show the handheld screen' : 'Show the full-size sheet';
    // Above the sheet; below the screen, beside the links, where it takes no height from it.
    if (onSheet) bar.append(viewSwitch);
    else footer.prepend(viewSwitch);
    if (onSheet) {
      if (!scoring) scoring = instantiate(false, {});
      const instance = await scoring;
      if (!fullSheet) {
        fullSheet = window.createFullSheet(sheetRoot, instance, {store: sheetStore, timings, save: (bytes) =>
            saveToLog(logName, bytes)});
      }
      fullSheet.refresh();
      if (focus) fullSheet.focusFirst();
      markShown();
    } else {
      fitCanvas();
      // The sheet changed since the program kept it (in the other view or another tab): the
      // program starts again from the kept sheet.
      if (!running || sheetStore.readText() !== keptByProgram) start();
      if (focus) canvas.focus({preventScroll: true});
    }
  }

  viewSwitch.addEventListener('click', () => {
    const next = body.dataset.view === 'sheet' ? 'screen' : 'sheet';
    showView(next, {remember: true, focus: true});
  });
  toSheet.addEventListener('click', (event) => {
    event.preventDefault();
    showView('sheet', {remember: true, focus: true});
  });

  // Another tab of the same program changed the kept sheet.
  window.addEventListener('storage', (event) => {
    if (event.key === kSheetKey && fullSheet && body.dataset.view === 'sheet') fullSheet.refresh();
  });

  // ---- Start ----

  // What the first frame (or the full-size sheet) does not need waits for it.
  let shownOnce = false;
  function markShown() {
    if (shownOnce) return;
    shownOnce = true;
    setTimeout(afterShown, 0);
  }
  afterFirstFrame = markShown;
  function afterShown() {
    refreshDownload();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    if (!('serviceWorker' in navigator)) return;
    // The worker keeps this program's files for use without a network.
    navigator.serviceWorker.register('sw.js')
        .then(() => navigator.serviceWorker.ready)
        .then((registration) => registration.active &&
                                registration.active.postMessage({keep: program}))
        .catch(() => {});
  }

  restart.addEventListener('click', () => {
    sheetStore.writeText(null);
    start();
  });
  window.addEventListener('resize', fitCanvas);
  watchPixelRatio();
  showView(firstView());
})();
