// The meet page: a spreadsheet of a meet (a file chosen or dropped, or cells pasted) scored by
// cescore in a worker (meet_worker.js), its scored table a page of rows at a time, its hints
// linked to their cells, and the scored CSV to download, the same bytes as cescore writes.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const kRowsPerPage = 100;
  const kProgressAfterMs = 500;
  // A list longer than this would only slow the page: the rest are marked in the table.
  const kHintsListed = 1000;
  // The columns that cescore writes.
  const kScoredColumn = /^(.+ points|Total|Day 1|Day 2|Place)$/;
  const numbers = new Intl.NumberFormat('en');

  let worker = null;
  let running = null;  // {source, started, timer} while the worker scores
  let lastSource = null;  // {input: File or ArrayBuffer, name}
  let shown = null;  // the result on show, with its table's state
  let downloadUrl = null;

  function startWorker() {
    worker = new Worker('meet_worker.js');
    worker.onmessage = (event) => received(event.data);
    worker.onerror = (event) => {
      event.preventDefault();
      finished();
      say(`The scoring stopped: ${event.message || 'the worker failed'}.`, true);
    };
  }

  function say(text, isError = false) {
    const status = $('status');
    status.textContent = text;
    status.classList.toggle('error', isError);
  }

  function run(source) {
    lastSource = source;
    if (running) {
      // A worker that is scoring cannot be interrupted: a new one takes over.
      worker.terminate();
      startWorker();
      clearTimeout(running.timer);
    }
    const started = performance.now();
    running = {source, started, timer: setTimeout(() => {
      $('progress').value = $('progress').value || 0;
      $('working').hidden = false;
    }, kProgressAfterMs)};
    $('progress').value = 0;
    for (const key of ['seconds', 'cescoreSeconds', 'exitStatus']) delete $('status').dataset[key];
    say(`Scoring ${source.name}…`);
    worker.postMessage({input: source.input, name: source.name, edition: $('edition').value,
                        units: $('units').value});
  }

  function finished() {
    if (!running) return null;
    clearTimeout(running.timer);
    $('working').hidden = true;
    const was = running;
    running = null;
    return was;
  }

  function received(message) {
    if (!running) return;
    if (message.type === 'progress') {
      $('progress').value = message.fraction;
      return;
    }
    const run = finished();
    if (message.type === 'failed') {
      say(`The scoring stopped: ${message.message}.`, true);
      return;
    }
    show(message, run);
  }

  // ---- Hints: cescore's lines on standard error, with their row and column where they
  // give them (FILE:LINE:COLUMN: ..., FILE:LINE: ..., or FILE: line L, column C (CODE): ...).

  function parseHint(text, file) {
    let rest = text.replace(/^cescore: /, '');
    if (!rest.startsWith(`${file}:`)) return {message: rest};
    rest = rest.slice(file.length + 1);
    let m = rest.match(/^(\d+):(\d+):\s*(.*)$/);
    if (m) return {line: Number(m[1]), column: Number(m[2]), message: m[3]};
    m = rest.match(/^(\d+):\s*(.*)$/);
    if (m) return {line: Number(m[1]), message: m[2]};
    m = rest.match(/^ line (\d+), column (\d+) \(([^)]*)\): (.*)$/);
    if (m) return {line: Number(m[1]), column: Number(m[2]), message: `${m[3]}: ${m[4]}`};
    m = rest.match(/^ line (\d+): (.*)$/);
    if (m) return {line: Number(m[1]), message: m[2]};
    return {message: rest.trim()};
  }

  // The data row (from 0) that begins on input line `line`, or -1.
  function rowOfLine(lines, line) {
    let low = 1;
    let high = lines.length - 1;
    while (low <= high) {
      const mid = (low + high) >> 1;
      if (lines[mid] === line) return mid - 1;
      if (lines[mid] < line) low = mid + 1; else high = mid - 1;
    }
    return -1;
  }

  // ---- The result

  function clearResult() {
    shown = null;
    $('table-section').hidden = true;
    $('download-box').hidden = true;
    $('hints-box').hidden = true;
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = null;
  }

  function show(result, run) {
    const source = run.source;
    const hints = result.errors.split('\n').filter((line) => line !== '')
                      .map((line) => parseHint(line, result.file));
    clearResult();

    if (result.output) {
      const bytes = new Uint8Array(result.output);
      const rows = result.starts.length - 2;
      // Input column (from 0) to output column: the output's columns that cescore added are
      // left out.
      const inputNames = new Set(result.inputHeader);
      const outputColumnOf = [];
      result.header.forEach((name, j) => {
        if (!(kScoredColumn.test(name) && !inputNames.has(name))) outputColumnOf.push(j);
      });
      const cellHints = new Map();
      for (const hint of hints) {
        if (hint.line === undefined) continue;
        hint.row = rowOfLine(result.lines, hint.line);
        if (hint.column !== undefined) hint.outputColumn = outputColumnOf[hint.column - 1];
        if (hint.row >= 0 && hint.outputColumn !== undefined) {
          const key = `${hint.row}:${hint.outputColumn}`;
          cellHints.set(key, [...(cellHints.get(key) || []), hint.message]);
        }
      }
      shown = {result, bytes, rows, cellHints, page: 0, order: null,
               decoder: new TextDecoder(result.encoding), scored: result.header.map((h) => kScoredColumn.test(h))};
      setOrder();
      renderHeader();
      renderPage();
      $('table-section').hidden = false;

      downloadUrl = URL.createObjectURL(new Blob([bytes], {type: 'text/csv'}));
      const link = $('download');
      link.href = downloadUrl;
      link.download = scoredName(source.name);
      $('download-box').hidden = false;
    }
    renderHints(hints);

    const seconds = (performance.now() - run.started) / 1000;
    $('status').dataset.seconds = seconds.toFixed(3);
    $('status').dataset.cescoreSeconds = result.cescoreSeconds.toFixed(3);
    $('status').dataset.exitStatus = String(result.status);
    const noted = hints.length === 0 ? '' :
        hints.length === 1 ? ', with 1 hint below' : `, with ${numbers.format(hints.length)} hints below`;
    // The result in view, where the input was given further down than the screen reaches.
    const box = $('run').getBoundingClientRect();
    if (box.top < 0 || box.top > window.innerHeight - 80) $('run').scrollIntoView({block: 'start'});
    if (result.output) {
      const athletes = shown.rows === 1 ? '1 athlete' : `${numbers.format(shown.rows)} athletes`;
      const separated = {';': ' (semicolon-separated)', '\t': ' (tab-separated)'};
      say(`Scored ${athletes} of ${source.name}${separated[result.delimiter] || ''} in ` +
          `${seconds.toFixed(2)} s${noted}.`);
    } else {
      say(`${source.name} could not be scored${noted}.`, true);
    }
  }

  function scoredName(name) {
    const dot = name.lastIndexOf('.');
    return dot > 0 ? `${name.slice(0, dot)}-scored${name.slice(dot)}` : `${name}-scored.csv`;
  }

  function renderHints(hints) {
    const list = $('hints');
    list.replaceChildren();
    for (const hint of hints.slice(0, kHintsListed)) {
      const item = document.createElement('li');
      if (hint.line !== undefined) {
        const where = hint.column !== undefined ? `Line ${hint.line}, column ${hint.column}` :
                                                  `Line ${hint.line}`;
        if (shown && hint.row >= 0) {
          const link = document.createElement('a');
          link.href = '#table-box';
          link.textContent = where;
          link.addEventListener('click', (event) => {
            event.preventDefault();
            goToCell(hint.row, hint.outputColumn);
          });
          item.append(link);
        } else {
          item.append(where);
        }
        item.append(`: ${hint.message}`);
      } else {
        item.textContent = hint.message;
      }
      if (/^warning: /.test(hint.message)) item.className = 'warning';
      list.append(item);
    }
    $('hints-more').hidden = hints.length <= kHintsListed;
    $('hints-more').textContent = `${numbers.format(hints.length - kHintsListed)} more hints ` +
        `are not listed here; the table marks their cells.`;
    $('hints-title').textContent = `Hints (${numbers.format(hints.length)})`;
    $('hints-box').hidden = hints.length === 0;
  }

  // ---- The table, a page of rows at a time

  function setOrder() {
    const {result, rows} = shown;
    const order = new Uint32Array(rows);
    for (let i = 0; i < rows; ++i) order[i] = i;
    if ($('order').value === 'place') {
      const places = result.places;
      const key = (i) => places[i] > 0 ? places[i] : Infinity;
      order.sort((a, b) => key(a) - key(b) || a - b);
    }
    shown.order = order;
  }

  function cell(tag, text, className) {
    const element = document.createElement(tag);
    element.textContent = text;
    if (className) element.className = className;
    return element;
  }

  function renderHeader() {
    const row = document.createElement('tr');
    const line = cell('th', 'Line', 'line');
    line.scope = 'col';
    row.append(line);
    shown.result.header.forEach((name, j) => {
      const th = cell('th', name, shown.scored[j] ? 'scored' : '');
      th.scope = 'col';
      row.append(th);
    });
    $('table').tHead.replaceChildren(row);
  }

  function renderPage() {
    const {result, bytes, rows, order, decoder, cellHints, scored} = shown;
    const pages = Math.max(1, Math.ceil(rows / kRowsPerPage));
    shown.page = Math.min(shown.page, pages - 1);
    const first = shown.page * kRowsPerPage;
    const last = Math.min(rows, first + kRowsPerPage);
    const width = result.header.length;
    const body = document.createDocumentFragment();
    for (let at = first; at < last; ++at) {
      const i = order[at];
      const text = decoder.decode(bytes.subarray(result.starts[i + 1], result.starts[i + 2]));
      const cells = MeetCsv.splitRecord(text, result.delimiter);
      const tr = document.createElement('tr');
      tr.dataset.row = String(i);
      const line = cell('th', String(result.lines[i + 1]), 'line');
      line.scope = 'row';
      tr.append(line);
      for (let j = 0; j < Math.max(width, cells.length); ++j) {
        const td = cell('td', cells[j] ?? '', scored[j] ? 'scored' : '');
        const hinted = cellHints.get(`${i}:${j}`);
        if (hinted) {
          td.classList.add('hint');
          td.title = hinted.join('\n');
        }
        tr.append(td);
      }
      body.append(tr);
    }
    $('table').tBodies[0].replaceChildren(body);
    const range = rows === 0 ? 'No rows' :
        `Rows ${numbers.format(first + 1)} to ${numbers.format(last)} of ${numbers.format(rows)}`;
    $('page-text').textContent = pages > 1 ?
        `${range}, page ${numbers.format(shown.page + 1)} of ${numbers.format(pages)}` : range;
    $('table-caption').textContent = `${range}, ${$('order').selectedOptions[0].text.toLowerCase()}`;
    $('previous').disabled = shown.page === 0;
    $('next').disabled = shown.page >= pages - 1;
    $('previous').hidden = $('next').hidden = pages <= 1;
  }

  function goToCell(row, column) {
    const at = shown.order.indexOf(row);
    shown.page = Math.floor(at / kRowsPerPage);
    renderPage();
    const tr = $('table').tBodies[0].querySelector(`tr[data-row="${row}"]`);
    const target = column !== undefined ? tr.children[column + 1] : tr.firstChild;
    for (const old of document.querySelectorAll('.target')) old.classList.remove('target');
    target.classList.add('target');
    target.tabIndex = -1;
    target.focus();
    target.scrollIntoView({block: 'nearest', inline: 'nearest'});
  }

  // ---- Input: a file chosen or dropped, cells pasted

  function scoreFile(file) {
    if (file) run({input: file, name: file.name});
  }

  $('file').addEventListener('change', () => {
    scoreFile($('file').files[0]);
  });

  // A file dropped anywhere on the page, which the browser would otherwise open.
  const drop = $('drop');
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    ++dragDepth;
    drop.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => {
    if (dragDepth > 0 && --dragDepth === 0) drop.classList.remove('dragging');
  });
  document.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    dragDepth = 0;
    drop.classList.remove('dragging');
    scoreFile(event.dataTransfer.files[0]);
  });

  // Cells copied from a spreadsheet come as tab-separated text, which cescore reads as it
  // reads a CSV file (it finds the delimiter in the header).
  function scorePasted() {
    const text = $('paste').value;
    if (text.trim() === '') {
      say('Paste the cells first, the header row with them.', true);
      $('paste').focus();
      return;
    }
    const tabbed = text.split(/\r\n|\n|\r/, 1)[0].includes('\t');
    run({input: new TextEncoder().encode(text).buffer,
         name: tabbed ? 'pasted-cells.tsv' : 'pasted-cells.csv'});
  }
  $('score-paste').addEventListener('click', scorePasted);
  $('paste').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      scorePasted();
    }
  });

  // Another edition or units score the same input again.
  for (const id of ['edition', 'units']) {
    $(id).addEventListener('change', () => {
      if (lastSource) run(lastSource);
    });
  }
  $('options').addEventListener('submit', (event) => event.preventDefault());

  $('stop').addEventListener('click', () => {
    if (!finished()) return;
    worker.terminate();
    startWorker();
    clearResult();
    say('Stopped: nothing was scored.');
  });

  $('order').addEventListener('change', () => {
    if (!shown) return;
    setOrder();
    shown.page = 0;
    renderPage();
  });
  // At the first or last page the button pressed is disabled: the focus goes to the other.
  function turnPage(step, pressed, other) {
    shown.page += step;
    renderPage();
    if (pressed.disabled && !other.disabled) other.focus();
  }
  $('previous').addEventListener('click', () => turnPage(-1, $('previous'), $('next')));
  $('next').addEventListener('click', () => turnPage(1, $('next'), $('previous')));

  startWorker();

  // The site's service worker keeps every file of the site that a page it controls fetches.
  // At the first visit it takes control only once it is active, after this page fetched its
  // files: they are fetched again through it then (from the browser's HTTP cache, mostly).
  const kOwnFiles = ['meet.html', 'meet.css', 'meet.js', 'meet_csv.js', 'meet_worker.js',
                     'cescore.js', 'cescore.wasm'];
  if ('serviceWorker' in navigator) {
    if (!navigator.serviceWorker.controller) {
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        for (const file of kOwnFiles) fetch(file).catch(() => {});
      }, {once: true});
    }
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
