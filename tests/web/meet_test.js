// The meet page in a real browser (the system's headless chromium): the scored CSV it offers
// for download byte for byte as cescore built for this machine writes it, on the same file and
// options; its hints linked to their cells; cells pasted from a spreadsheet; a meet of 100,000
// athletes; the progress bar of a longer one; keyboard alone, touch at a phone's size,
// axe-core's rules, and the page working with the server gone.
//   SITE_DIR         the built site (build-web/site)
//   CESCORE          cescore built for this machine
//   MEET_GENERATOR   bench/cli/meet_generator built for this machine
//   AXE_CORE         axe.min.js (scripts/install-web-test-tools.sh)
//   WEB_TEST_OUTPUT  where the screenshots go
'use strict';

const assert = require('assert');
const crypto = require('crypto');
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {after, before, describe, test} = require('node:test');

const {Browser} = require('./devtools');
const {servedSite} = require('./served_site');
const MeetCsv = require('../../web/meet/meet_csv');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kCescore = process.env.CESCORE || path.join(kRoot, 'build-web', 'host', 'cli', 'cescore');
const kGenerator =
    process.env.MEET_GENERATOR || path.join(kRoot, 'build-web', 'host', 'meet_generator');
const kAxe = process.env.AXE_CORE ||
             path.join(kRoot, 'build-web', 'test-tools', 'node_modules', 'axe-core', 'axe.min.js');
const kOutput = process.env.WEB_TEST_OUTPUT || path.join(kRoot, 'build-web', 'test-output');
const kFixtures = path.join(__dirname, 'meet');

// cescore run as a user would, in the folder of the file, by the file's name.
function cescore(file, edition, units) {
  const run = spawnSync(kCescore,
                        ['score', '--edition', edition, '--units', units, path.basename(file)],
                        {cwd: path.dirname(file), maxBuffer: 1 << 30});
  return {status: run.status, output: run.stdout, errors: run.stderr.toString('utf8')};
}

function sha256(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

// The cells of a CSV's records, for comparing columns.
function records(bytes, delimiter) {
  const starts = [];
  const end = MeetCsv.scanRecords(bytes, delimiter, (begin) => starts.push(begin));
  starts.push(end);
  const rows = [];
  for (let i = 0; i + 1 < starts.length; ++i) {
    rows.push(MeetCsv.splitRecord(bytes.subarray(starts[i], starts[i + 1]).toString('utf8'),
                                  delimiter));
  }
  return rows;
}

describe('the meet page', () => {
  const site = servedSite(kSite);
  let page;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'meet-page-'));

  before(async () => {
    page = await site.browser.newPage(1280, 800);
  });

  after(async () => {
    fs.rmSync(work, {recursive: true, force: true});
  });

  async function open(target = page) {
    await target.goto(`${site.origin}/meet.html`);
    await target.send('DOM.enable');
  }

  async function choose(target, edition, units) {
    await target.evaluate(`(() => {
      for (const [id, value] of [['edition', '${edition}'], ['units', '${units}']]) {
        const select = document.getElementById(id);
        select.value = value;
        select.dispatchEvent(new Event('change'));
      }
    })()`);
  }

  // The file given to the page's file input, as a file chosen in the browser's dialog.
  async function chooseFile(target, file) {
    const {root} = await target.send('DOM.getDocument');
    const {nodeId} = await target.send('DOM.querySelector', {nodeId: root.nodeId, selector: '#file'});
    await target.send('DOM.setFileInputFiles', {nodeId, files: [file]});
  }

  async function scored(target, timeoutMs = 30000) {
    return target.waitUntil(`(() => {
      const s = document.getElementById('status');
      return s.dataset.exitStatus === undefined ? null :
          {status: Number(s.dataset.exitStatus), seconds: Number(s.dataset.seconds),
           cescoreSeconds: Number(s.dataset.cescoreSeconds), text: s.textContent};
    })()`, timeoutMs);
  }

  // The bytes the download link gives (null when the page offers none).
  async function downloaded(target) {
    const base64 = await target.evaluate(`(async () => {
      const a = document.getElementById('download');
      if (document.getElementById('download-box').hidden || !a.href) return null;
      const data = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) {
        text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      }
      return btoa(text);
    })()`);
    return base64 === null ? null : Buffer.from(base64, 'base64');
  }

  async function hintTexts(target) {
    return target.evaluate(`[...document.querySelectorAll('#hints li')].map((li) => li.textContent)`);
  }

  // The text of the table's column of that name, row by row as shown.
  async function shownColumn(target, name) {
    return target.evaluate(`(() => {
      const names = [...document.querySelectorAll('#table thead th')].map((th) => th.textContent);
      const j = names.indexOf(${JSON.stringify(name)});
      return [...document.querySelectorAll('#table tbody tr')].map((tr) => tr.children[j].textContent);
    })()`);
  }

  async function center(target, selector) {
    return target.evaluate(`(() => {
      const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    })()`);
  }

  async function axeViolations(target) {
    await target.evaluate(fs.readFileSync(kAxe, 'utf8'));
    return target.evaluate(`axe.run(document).then((r) => r.violations.map(
        (v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`);
  }

  function assertNoErrors(target) {
    const bad = target.console.filter((line) => /^(error|assert|exception)/.test(line));
    assert.deepStrictEqual(bad, []);
  }

  test('the index links the meet page', async () => {
    await page.goto(`${site.origin}/`);
    const links = await page.evaluate(
        `[...document.querySelectorAll('a')].map((a) => a.getAttribute('href'))`);
    assert.ok(links.includes('meet.html'), JSON.stringify(links));
  });

  // The file, the options, and the names the table must show where they are not UTF-8.
  const cases = [
    {file: 'readme_meet.csv', edition: 'decathlon', units: 'us'},
    {file: 'semicolon_meet.csv', edition: 'heptathlon', units: 'metric'},
    {file: 'windows_1252_meet.csv', edition: 'indoor-heptathlon', units: 'metric',
     names: ['J\u00fcrgen M\u00fcller', 'Andr\u00e9 Lef\u00e8vre']},
  ];
  for (const {file, edition, units, names} of cases) {
    test(`${file}, ${edition} in ${units} units: the bytes, status and hints of cescore`,
         async () => {
           const fixture = path.join(kFixtures, file);
           const expected = cescore(fixture, edition, units);
           await open();
           await choose(page, edition, units);
           await chooseFile(page, fixture);
           const result = await scored(page);
           assert.strictEqual(result.status, expected.status);
           const bytes = await downloaded(page);
           if (expected.output.length === 0) {
             assert.strictEqual(bytes, null);
           } else {
             assert.ok(bytes.equals(expected.output),
                       `page:\n${bytes}\ncescore:\n${expected.output}`);
             // The table shows the output's rows: its totals and places as cescore gives them.
             const {delimiter} = MeetCsv.outputHeader(expected.output);
             const rows = records(expected.output, delimiter);
             for (const name of ['Total', 'Place']) {
               const j = rows[0].indexOf(name);
               assert.deepStrictEqual(await shownColumn(page, name),
                                      rows.slice(1).map((row) => row[j]), name);
             }
           }
           if (names) assert.deepStrictEqual(await shownColumn(page, 'Name'), names);
           // Every line cescore writes on standard error is a hint, in its order.
           const lines = expected.errors.split('\n').filter((line) => line !== '');
           const hints = await hintTexts(page);
           assert.strictEqual(hints.length, lines.length, JSON.stringify(hints));
           assertNoErrors(page);
         });
  }

  test('a hint\'s link takes the focus to its cell', async () => {
    await open();
    await chooseFile(page, path.join(kFixtures, 'readme_meet.csv'));
    await scored(page);
    const hints = await hintTexts(page);
    assert.match(hints[0], /^Line 4, column 4\b.*7\.65m/);
    const at = await center(page, '#hints a');
    await page.click(at.x, at.y);
    const focused = await page.evaluate(`(() => {
      const e = document.activeElement;
      return {text: e.textContent, hint: e.classList.contains('hint'),
              line: e.parentElement.firstChild.textContent};
    })()`);
    assert.deepStrictEqual(focused, {text: '7.65m', hint: true, line: '4'});
  });

  test('a file dropped on the page is scored; another edition scores it again', async () => {
    const fixture = path.join(kFixtures, 'readme_meet.csv');
    await open();
    const at = await center(page, '#drop');
    const data = {items: [], files: [fixture], dragOperationsMask: 1};
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await page.send('Input.dispatchDragEvent', {type, x: at.x, y: at.y, data});
    }
    await scored(page);
    assert.ok((await downloaded(page)).equals(cescore(fixture, 'decathlon', 'us').output));
    // The heptathlon has no 100m: cescore refuses the header, and the page offers nothing.
    const expected = cescore(fixture, 'heptathlon', 'us');
    await page.evaluate(`(() => {
      const select = document.getElementById('edition');
      select.value = 'heptathlon';
      select.dispatchEvent(new Event('change'));
    })()`);
    const result = await scored(page);
    assert.strictEqual(result.status, expected.status);
    assert.strictEqual(await downloaded(page), null);
    const lines = expected.errors.trim().split('\n');
    const hints = await hintTexts(page);
    assert.strictEqual(hints.length, lines.length);
    lines.forEach((line, i) => assert.ok(hints[i].endsWith(line.split(': ').pop()), hints[i]));
  });

  test('cells pasted from a spreadsheet: cescore\'s bytes for them, the totals of the same CSV',
       async () => {
         const fixture = path.join(kFixtures, 'readme_meet.csv');
         // A spreadsheet copies its cells as text with a tab between them; these hold no tab
         // or line end, so none is quoted.
         const rows = records(fs.readFileSync(fixture), ',');
         const tabbed = rows.map((row) => row.join('\t')).join('\n');
         const pasted = path.join(work, 'pasted-cells.tsv');
         fs.writeFileSync(pasted, tabbed);
         const expected = cescore(pasted, 'decathlon', 'us');
         await open();
         await page.evaluate(`document.getElementById('paste-box').open = true`);
         await page.evaluate(`document.getElementById('paste').focus()`);
         await page.send('Input.insertText', {text: tabbed});
         const at = await center(page, '#score-paste');
         await page.click(at.x, at.y);
         const result = await scored(page);
         assert.strictEqual(result.status, expected.status);
         assert.ok((await downloaded(page)).equals(expected.output));
         assert.strictEqual((await hintTexts(page)).length, 1);
         // Scored as the CSV file is.
         const csv = records(cescore(fixture, 'decathlon', 'us').output, ',');
         const j = csv[0].indexOf('Total');
         assert.deepStrictEqual(await shownColumn(page, 'Total'), csv.slice(1).map((r) => r[j]));
       });

  test('keyboard alone: options, pasted cells, scoring, the hint and the pages of the table',
       async () => {
         await open();
         const key = (name, keyCode, extra = {}) => page.press(name, {code: name, keyCode, ...extra});
         const tab = () => key('Tab', 9);
         const backTab = async () => {
           const common = {key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9, modifiers: 8};
           await page.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...common});
           await page.send('Input.dispatchKeyEvent', {type: 'keyUp', ...common});
         };
         const enter = () => key('Enter', 13, {text: '\r'});
         const focused = () => page.evaluate(
             `document.activeElement.id || document.activeElement.tagName.toLowerCase()`);
         const value = (id) => page.evaluate(`document.getElementById('${id}').value`);

         await tab();
         assert.strictEqual(await focused(), 'a');
         await tab();
         assert.strictEqual(await focused(), 'edition');
         await key('ArrowDown', 40);
         assert.strictEqual(await value('edition'), 'heptathlon');
         await key('ArrowUp', 38);
         assert.strictEqual(await value('edition'), 'decathlon');
         const order = [];
         for (let i = 0; i < 3; ++i) {
           await tab();
           order.push(await focused());
         }
         assert.deepStrictEqual(order, ['units', 'file', 'summary']);
         await enter();
         await tab();
         assert.strictEqual(await focused(), 'paste');
         // A meet of 250 athletes, one mark with a hint: three pages of the table.
         const rows = records(fs.readFileSync(path.join(kFixtures, 'readme_meet.csv')), ',');
         const many = [rows[0], rows[3], ...Array.from({length: 249}, (_, i) => rows[1 + i % 2])];
         await page.send('Input.insertText', {text: many.map((row) => row.join('\t')).join('\n')});
         await tab();
         assert.strictEqual(await focused(), 'score-paste');
         await enter();
         const result = await scored(page);
         assert.strictEqual(result.status, 1);
         // The download, the hint's link, then its cell.
         await tab();
         assert.strictEqual(await focused(), 'download');
         await tab();
         assert.match(await page.evaluate(`document.activeElement.textContent`), /^Line 2\b/);
         await enter();
         assert.strictEqual(await page.evaluate(`document.activeElement.textContent`), '7.65m');
         // From the cell to the pages: Next (Previous is disabled on the first page) to the
         // last page, where the focus moves to Previous.
         await tab();
         assert.strictEqual(await focused(), 'next');
         await enter();
         await enter();
         assert.strictEqual(await focused(), 'previous');
         assert.match(await page.evaluate(`document.getElementById('page-text').textContent`),
                      /Rows 201 to 250 of 250, page 3 of 3/);
         // The focus is shown wherever it is.
         assert.notStrictEqual(
             await page.evaluate(`getComputedStyle(document.activeElement).outlineStyle`), 'none');
         // Back to the table, which scrolls by keys, and to its order: by place.
         await backTab();
         assert.strictEqual(await focused(), 'table-box');
         await backTab();
         assert.strictEqual(await focused(), 'order');
         await key('ArrowDown', 40);
         assert.strictEqual(await value('order'), 'place');
         assert.deepStrictEqual((await shownColumn(page, 'Place')).slice(0, 3), ['1', '1', '1']);
         assertNoErrors(page);
       });

  test('touch at 360 x 740: nothing wider than the screen, every control big enough to tap',
       async () => {
         const phone = await site.browser.newPage();
         try {
           await phone.send('Emulation.setDeviceMetricsOverride',
                            {width: 360, height: 740, deviceScaleFactor: 2, mobile: true});
           await phone.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
           await open(phone);
           // A tap where the element is, scrolled to as a user would.
           const tap = async (selector) => {
             await phone.evaluate(
                 `document.querySelector(${JSON.stringify(selector)}).scrollIntoView({block: 'center'})`);
             const at = await center(phone, selector);
             await phone.touch(at.x, at.y);
           };
           await phone.send('Emulation.setEmitTouchEventsForMouse', {enabled: true});
           await tap('#paste-box summary');
           await phone.waitUntil(`document.getElementById('paste-box').open`);
           await tap('#paste');
           const csv = fs.readFileSync(path.join(kFixtures, 'readme_meet.csv'));
           await phone.send('Input.insertText',
                            {text: records(csv, ',').map((row) => row.join('\t')).join('\n')});
           await tap('#score-paste');
           await scored(phone);
           await tap('#hints a');
           assert.strictEqual(await phone.evaluate(`document.activeElement.textContent`), '7.65m');

           const layout = await phone.evaluate(`(() => {
             const small = [];
             for (const e of document.querySelectorAll('button, select, summary, .button, nav a')) {
               const r = e.getBoundingClientRect();
               if (r.width > 0 && (r.width < 44 || r.height < 44)) small.push(e.id || e.textContent);
             }
             return {width: document.documentElement.scrollWidth, small};
           })()`);
           assert.deepStrictEqual(layout, {width: 360, small: []});
           fs.mkdirSync(kOutput, {recursive: true});
           for (const [name, top] of [['result', '#run'], ['start', null]]) {
             await phone.evaluate(top ? `document.querySelector('${top}').scrollIntoView()` :
                                        `window.scrollTo(0, 0)`);
             const {data} = await phone.send('Page.captureScreenshot', {format: 'png'});
             fs.writeFileSync(path.join(kOutput, `meet-360x740-${name}.png`),
                              Buffer.from(data, 'base64'));
           }
           assert.deepStrictEqual(await axeViolations(phone), []);
           assertNoErrors(phone);
         } finally {
           await phone.close();
         }
       });

  test('axe-core finds no violation, before a file and with its table and hints', async () => {
    await open();
    assert.deepStrictEqual(await axeViolations(page), []);
    await chooseFile(page, path.join(kFixtures, 'readme_meet.csv'));
    await scored(page);
    assert.deepStrictEqual(await axeViolations(page), []);
    const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
    fs.mkdirSync(kOutput, {recursive: true});
    fs.writeFileSync(path.join(kOutput, 'meet-1280x800.png'), Buffer.from(data, 'base64'));
    // A file that cannot be scored: its message, and no table.
    await chooseFile(page, path.join(kFixtures, 'semicolon_meet.csv'));
    await page.waitUntil(`document.getElementById('table-section').hidden`);
    assert.deepStrictEqual(await axeViolations(page), []);
  });

  test('100,000 athletes: the same bytes as cescore (the time is a benchmark figure)',
       async (t) => {
         const file = path.join(work, 'athletes-100000.csv');
         fs.writeFileSync(file, execFileSync(kGenerator, ['100000'], {maxBuffer: 1 << 30}));
         const expected = cescore(file, 'decathlon', 'us');
         await open();
         await chooseFile(page, file);
         const result = await scored(page, 60000);
         assert.strictEqual(result.status, expected.status);
         assert.match(result.text, /^Scored 100,000 athletes/);
         const digest = await page.evaluate(`(async () => {
           const a = document.getElementById('download');
           const data = await (await fetch(a.href)).arrayBuffer();
           return [...new Uint8Array(await crypto.subtle.digest('SHA-256', data))]
               .map((b) => b.toString(16).padStart(2, '0')).join('');
         })()`);
         assert.strictEqual(digest, sha256(expected.output));
         t.diagnostic(`100,000 athletes scored in the page in ${result.seconds} s ` +
                      `(cescore's run ${result.cescoreSeconds} s)`);
       });

  test('a longer meet shows its progress while the page stays responsive', async () => {
    const file = path.join(work, 'athletes-1000000.csv');
    fs.writeFileSync(file, execFileSync(kGenerator, ['1000000'], {maxBuffer: 1 << 30}));
    await open();
    await chooseFile(page, file);
    await page.waitUntil(`!document.getElementById('working').hidden`, 30000);
    // The page answers and draws the bar anew while the worker scores.
    const first = await page.evaluate(`document.getElementById('progress').value`);
    await page.waitUntil(`document.getElementById('progress').value > ${first} ||
                          document.getElementById('working').hidden`, 30000);
    const result = await scored(page, 120000);
    assert.strictEqual(result.status, 0);
    assert.match(result.text, /^Scored 1,000,000 athletes/);
    assert.strictEqual(await page.evaluate(`document.getElementById('working').hidden`), true);
    // Scored again, and stopped: the last result goes, nothing takes its place.
    await page.evaluate(`(() => {
      const select = document.getElementById('units');
      select.value = 'metric';
      select.dispatchEvent(new Event('change'));
    })()`);
    await page.waitUntil(`!document.getElementById('working').hidden`, 30000);
    const stop = await center(page, '#stop');
    await page.click(stop.x, stop.y);
    assert.match(await page.evaluate(`document.getElementById('status').textContent`), /^Stopped/);
    assert.deepStrictEqual(
        await page.evaluate(`['working', 'download-box', 'table-section'].map(
            (id) => document.getElementById(id).hidden)`),
        [true, true, true]);
    fs.rmSync(file);
  });

  test('after a first visit, with the server gone, the page loads and scores', async () => {
    // A browser that has never seen the site.
    const fresh = await Browser.launch();
    try {
      const visit = await fresh.newPage(1280, 800);
      await open(visit);
      await visit.waitUntil(`(async () => {
        for (const name of await caches.keys()) {
          if (await (await caches.open(name)).match('cescore.wasm')) return true;
        }
        return false;
      })()`);
      const closed = new Promise((resolve) => site.server.close(resolve));
      site.server.closeAllConnections();
      await closed;
      site.server = null;
      await open(visit);
      const fixture = path.join(kFixtures, 'readme_meet.csv');
      await chooseFile(visit, fixture);
      await scored(visit);
      assert.ok((await downloaded(visit)).equals(cescore(fixture, 'decathlon', 'us').output));
      assertNoErrors(visit);
    } finally {
      await fresh.close();
    }
  });
});
