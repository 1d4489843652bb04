// The programs in a real browser (the system's headless chromium): the worked example typed and
// tapped through real input events, the frames equal to the desktop build's headless frames of
// the same session, the log saved, downloaded, kept over a reload, and the site working with
// the server gone.
//   SITE_DIR       the built site (build-web/site)
//   SESSION_TOOLS  where the desktop build's <program>_session tools are
//   PROGRAM_LIST   the browser build's list of programs (programs.txt: a name and a tab a line)
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {after, before, describe, test} = require('node:test');

const {servedSite} = require('./served_site');
const session = require('./session');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kTools = process.env.SESSION_TOOLS || path.join(kRoot, 'build-web', 'host', 'tools');
const kProgramList =
    process.env.PROGRAM_LIST || path.join(kRoot, 'build-web', 'wasm', 'programs.txt');

// The worked example of the decathlon sheet: 100 m, long jump and 400 m typed on the keyboard
// and turned into points with the rows' buttons; the second page by touch and back by pen;
// Save, its message dismissed with Enter; the About box.
const kRowY = (row) => 26 + 10 + 22 * row + 10;
const kPerformanceX = 137;
const kToPointsX = 183;
const kWorkedExample = [
  {frame: 'start'},
  {tap: [kPerformanceX, kRowY(0)]},
  {frame: 'keypad'},
  {type: '10.5'},
  {key: 'Tab'},
  {tap: [kToPointsX, kRowY(0)]},
  {tap: [kPerformanceX, kRowY(1)]},
  {type: '23\'5"'},
  {tap: [kToPointsX, kRowY(1)]},
  {tap: [kPerformanceX, kRowY(4)]},
  {type: '48.2'},
  {tap: [kToPointsX, kRowY(4)]},
  {frame: 'sheet'},
  {tap: [215, 196], via: 'touch'},
  {frame: 'second-page'},
  {tap: [215, 196], via: 'pen'},
  {tap: [12, 307]},
  {tap: [22, 264]},
  {frame: 'saved'},
  {key: 'Enter'},
  {tap: [45, 307]},
  {tap: [55, 284]},
  {frame: 'about'},
  {key: 'Enter'},
  {frame: 'closed'},
];

// Equal byte for byte; a session that ran over midnight may carry the next day's date.
function sameLog(actual, expected) {
  if (actual.equals(expected)) return true;
  const date = /"(\d\d)\/(\d\d)\/(\d{4})\/"/g;
  const days = (log) => [...log.toString('latin1').matchAll(date)].map(
      ([, month, day, year]) => Date.UTC(Number(year), Number(month) - 1, Number(day)) / 864e5);
  const a = days(actual);
  const b = days(expected);
  const undated = (log) => log.toString('latin1').replace(date, 'DATE');
  return undated(actual) === undated(expected) && a.length === b.length &&
         a.every((day, i) => Math.abs(day - b[i]) <= 1);
}

function programs() {
  return fs.readFileSync(kProgramList, 'utf8')
      .trim()
      .split('\n')
      .map((line) => line.split('\t')[0])
      .map((name) => ({name, ...session.programFacts(kTools, name)}));
}

describe('the programs in the browser', () => {
  const site = servedSite(kSite);
  let page;
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'handheld-downloads-'));
  const all = programs();
  const tenscore = all.find((p) => p.name === 'tenscore');

  before(async () => {
    await site.browser.send(
        'Browser.setDownloadBehavior',
        {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
    page = await site.browser.newPage();
  });

  after(async () => {
    fs.rmSync(downloads, {recursive: true, force: true});
  });

  // The working sheet each program keeps across loads: sessions compared with the desktop's
  // start from an empty one.
  const forgetSheets = () => page.evaluate(`(() => {
    for (const key of Object.keys(localStorage)) {
      if (key.startsWith('handheld-sheet:')) localStorage.removeItem(key);
    }
  })()`);

  function assertNoErrors() {
    const bad = page.console.filter((line) => /^(error|assert|exception)/.test(line));
    assert.deepStrictEqual(bad, []);
  }

  test('the index links every program by its title', async () => {
    await page.goto(`${site.origin}/`);
    const links = await page.evaluate(
        `[...document.querySelectorAll('a')].map((a) => [a.getAttribute('href'), a.textContent])`);
    for (const program of all) {
      assert.ok(links.some(([href, text]) => href === `${program.name}.html` &&
                                             text === program.title),
                `${program.name} in ${JSON.stringify(links)}`);
    }
  });

  test('the worked example: every frame as on the desktop, the saved log byte for byte',
       async () => {
         const expected =
             session.playHeadless(kTools, 'tenscore', tenscore.logName, kWorkedExample);
         assert.ok(expected.log, 'the headless session saved its log');

         await page.goto(`${site.origin}/tenscore.html`);
         assert.strictEqual(await page.evaluate('document.title'), tenscore.title);
         const frames = await session.playInBrowser(page, kWorkedExample);
         for (const [name, frame] of Object.entries(expected.frames)) {
           assert.strictEqual(session.differingPixels(frames[name], frame, name), 0,
                              `differing pixels in the frame "${name}"`);
         }

         const box = await page.evaluate(`(() => {
           const r = document.getElementById('download').getBoundingClientRect();
           return {x: r.left + r.width / 2, y: r.top + r.height / 2};
         })()`);
         await page.waitUntil(`document.getElementById('download').hasAttribute('href')`);
         const done = site.browser.waitFor(
             'Browser.downloadProgress', undefined,
             (p) => p.state === 'completed' || p.state === 'canceled');
         await page.click(box.x, box.y);
         assert.strictEqual((await done).state, 'completed');
         const downloaded = fs.readFileSync(path.join(downloads, tenscore.logName));
         assert.ok(sameLog(downloaded, expected.log),
                   `downloaded:\n${downloaded.toString('latin1')}\ndesktop:\n` +
                       expected.log.toString('latin1'));
         assertNoErrors();
       });

  test('the log is still there after a reload', async () => {
    const expected = fs.readFileSync(path.join(downloads, tenscore.logName));
    await page.reload();
    await session.settle(page);
    const bytes = await page.waitUntil(`(async () => {
      const a = document.getElementById('download');
      if (!a.hasAttribute('href')) return null;
      const data = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
      return btoa(String.fromCharCode(...data));
    })()`);
    assert.ok(Buffer.from(bytes, 'base64').equals(expected));
  });

  test('a save that the storage refuses says so and leaves the log as it was', async () => {
    const saveSteps = [
      {tap: [kPerformanceX, kRowY(0)]}, {type: '10.5'}, {tap: [kToPointsX, kRowY(0)]},
      {tap: [12, 307]}, {tap: [22, 264]}, {frame: 'not-saved'}, {key: 'Enter'},
    ];
    const expected = session.playHeadless(kTools, 'tenscore', tenscore.logName, saveSteps,
                                          {logBlocked: true});
    const before = fs.readFileSync(path.join(downloads, tenscore.logName));
    await forgetSheets();
    const refusing = await site.browser.newPage();
    try {
      await refusing.send('Page.addScriptToEvaluateOnNewDocument', {source: `
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function(stores, mode, options) {
          if (mode === 'readwrite') throw new DOMException('refused', 'QuotaExceededError');
          return transaction.call(this, stores, mode, options);
        };`});
      await refusing.goto(`${site.origin}/tenscore.html`);
      const frames = await session.playInBrowser(refusing, saveSteps);
      assert.strictEqual(
          session.differingPixels(frames['not-saved'], expected.frames['not-saved'], 'not-saved'),
          0);
      const bytes = await refusing.waitUntil(`(async () => {
        const a = document.getElementById('download');
        if (!a.hasAttribute('href')) return null;
        const data = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
        return btoa(String.fromCharCode(...data));
      })()`);
      assert.ok(Buffer.from(bytes, 'base64').equals(before));
    } finally {
      await refusing.close();
    }
  });

  test('two pages that save at once both append their block', async () => {
    const fill = (mark) => [
      {tap: [kPerformanceX, kRowY(0)]}, {type: mark}, {tap: [kToPointsX, kRowY(0)]},
      {tap: [12, 307]},
    ];
    const blocks = ['10.5', '11.25'].map(
        (mark) => session.playHeadless(kTools, 'tenscore', tenscore.logName,
                                       [...fill(mark), {tap: [22, 264]}]).log);
    const before = fs.readFileSync(path.join(downloads, tenscore.logName));
    const pages = [await site.browser.newPage(), await site.browser.newPage()];
    try {
      for (const [i, mark] of ['10.5', '11.25'].entries()) {
        await forgetSheets();
        await pages[i].goto(`${site.origin}/tenscore.html`);
        await session.playInBrowser(pages[i], fill(mark));
      }
      // Both taps on File > Save go out before either page has handled its own.
      const boxes = await Promise.all(pages.map((p) => session.canvasBox(p)));
      await Promise.all(pages.map((p, i) => {
        const at = session.pagePoint(boxes[i], 22, 264);
        return p.click(at.x, at.y);
      }));
      for (const p of pages) await session.settle(p);
      // Each page's link follows the other page's save too.
      const log = Buffer.from(await pages[0].waitUntil(`(async () => {
        const a = document.getElementById('download');
        if (!a.hasAttribute('href')) return null;
        const data = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
        return data.length > ${before.length + blocks[0].length} ?
            btoa(String.fromCharCode(...data)) : null;
      })()`), 'base64');
      const either = [Buffer.concat([before, blocks[0], blocks[1]]),
                      Buffer.concat([before, blocks[1], blocks[0]])];
      assert.ok(either.some((expected) => sameLog(log, expected)), log.toString('latin1'));
    } finally {
      for (const p of pages) await p.close();
    }
  });

  test('the screen takes the largest whole scale of device pixels that fits, or where that ' +
       'is below 1.5 CSS pixels the largest scale that fits; zoom makes it larger', async () => {
    // viewport width, height (CSS pixels), device pixel ratio, the whole scale that fits
    // (device pixels a screen pixel), or null where that would be below 1.5 CSS pixels
    const cases = [
      [1280, 800, 1, 2], [390, 844, 2, 3], [360, 640, 2, 3], [1920, 1200, 1.25, 4],
      [390, 844, 3, null], [200, 300, 1, null],
      // a window of 1280 x 800 zoomed to 200 % and 300 % (where the page's own links, three
      // times as tall, leave the screen less room than at 100 %)
      [640, 400, 2, null], [427, 267, 3, null],
    ];
    const sized = await site.browser.newPage();
    try {
      await sized.goto(`${site.origin}/tenscore.html`);
      const devicePixels = {};
      for (const [width, height, ratio, scale] of cases) {
        await sized.send('Emulation.setDeviceMetricsOverride',
                         {width, height, deviceScaleFactor: ratio, mobile: false});
        // The page hears of the new size in the next rendering step, before its frame callbacks.
        const shown = await sized.waitUntil(`new Promise((resolve) => requestAnimationFrame(() => {
          const c = document.getElementById('screen');
          const r = c.getBoundingClientRect();
          const stage = document.getElementById('stage').getBoundingClientRect();
          const footer = document.getElementById('footer').getBoundingClientRect();
          if (window.innerWidth !== ${width} || window.devicePixelRatio !== ${ratio}) resolve(null);
          resolve({scale: Number(c.dataset.scale), width: r.width, height: r.height,
                   freeWidth: stage.width, freeHeight: innerHeight - stage.top - footer.height - 8,
                   smooth: c.classList.contains('smooth'), pixels: [c.width, c.height]});
        }))`);
        const label = `${width} x ${height} at ${ratio}: ${JSON.stringify(shown)}`;
        devicePixels[`${width}x${height}@${ratio}`] = shown.width * ratio;
        if (scale !== null) {
          assert.strictEqual(shown.scale, scale, label);
          assert.ok(!shown.smooth, label);
          // Layout keeps sizes in 1/64 CSS pixels; the canvas snaps to whole device pixels.
          assert.ok(Math.abs(shown.width * ratio - 240 * scale) < 0.5, label);
          assert.ok(Math.abs(shown.height * ratio - 320 * scale) < 0.5, label);
        } else {
          // A whole scale would be below 1.5 CSS pixels.
          assert.ok(shown.smooth && Math.floor(shown.scale) / ratio < 1.5, label);
          // As large as the room allows: it fills the free width or height.
          assert.ok(Math.abs(shown.width - shown.freeWidth) < 1 ||
                        Math.abs(shown.height - shown.freeHeight) < 1, label);
        }
        assert.deepStrictEqual(shown.pixels, [240, 320], label);
      }
      assert.ok(devicePixels['640x400@2'] > devicePixels['1280x800@1'], 'zoom 200 %');

      // On the screen every handheld pixel is a square of scale x scale device pixels of its
      // colour: no smoothing, no seam.
      const [width, height, ratio, scale] = cases[1];  // whole: 3 device pixels at 2
      await sized.send('Emulation.setDeviceMetricsOverride',
                       {width, height, deviceScaleFactor: ratio, mobile: false});
      await sized.waitUntil(`new Promise((resolve) => requestAnimationFrame(
          () => resolve(document.getElementById('screen').dataset.scale === '${scale}')))`);
      const frame = await session.canvasFrame(sized);
      const box = await session.canvasBox(sized);
      const {data} = await sized.send('Page.captureScreenshot', {format: 'png'});
      const shot = session.decodePng(Buffer.from(data, 'base64'));
      const left = Math.round(box.left * ratio);
      const top = Math.round(box.top * ratio);
      let differing = 0;
      for (let y = 0; y < 320 * scale; ++y) {
        for (let x = 0; x < 240 * scale; ++x) {
          const s = ((top + y) * shot.width + left + x) * 4;
          const f = (Math.floor(y / scale) * 240 + Math.floor(x / scale)) * 3;
          if (shot.rgba[s] !== frame[f] || shot.rgba[s + 1] !== frame[f + 1] ||
              shot.rgba[s + 2] !== frame[f + 2]) {
            ++differing;
          }
        }
      }
      assert.strictEqual(differing, 0, 'device pixels unlike their handheld pixel');
    } finally {
      await sized.close();
    }
  });

  test('File > Exit ends the program; the page offers to start it again', async () => {
    const box = await session.canvasBox(page);
    for (const [x, y] of [[12, 307], [22, 284]]) {
      const p = session.pagePoint(box, x, y);
      await page.click(p.x, p.y);
    }
    await page.waitUntil(`!document.getElementById('ended').hidden`);
    const text = await page.evaluate(`document.getElementById('ended').textContent`);
    assert.match(text, /has ended/);
    const restart = await page.evaluate(`(() => {
      const r = document.getElementById('restart').getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    })()`);
    await page.click(restart.x, restart.y);
    await session.settle(page);
    const expected = session.playHeadless(kTools, 'tenscore', tenscore.logName,
                                          [{frame: 'start'}]);
    assert.strictEqual(
        session.differingPixels(await session.canvasFrame(page), expected.frames.start,
                                'restarted'),
        0);
  });

  test('with the server gone, every page loads and its program starts', async () => {
    await page.goto(`${site.origin}/`);
    await page.evaluate(`document.getElementById('keep-all').click()`);
    await page.waitUntil(`/All \\d+ programs are kept/.test(
        document.getElementById('keep-status').textContent)`, 60000);
    await forgetSheets();
    const closed = new Promise((resolve) => site.server.close(resolve));
    site.server.closeAllConnections();
    await closed;
    site.server = null;

    await page.goto(`${site.origin}/`);
    // A query (as a shared or bookmarked link may carry) still finds the kept page and module.
    for (const [i, program] of all.entries()) {
      await page.goto(`${site.origin}/${program.name}.html${i === 0 ? '?from=home' : ''}`);
      assert.strictEqual(await page.evaluate('document.title'), program.title);
      await session.settle(page);
      const expected =
          session.playHeadless(kTools, program.name, program.logName, [{frame: 'start'}]);
      assert.strictEqual(
          session.differingPixels(await session.canvasFrame(page), expected.frames.start,
                                  `${program.name}-offline`),
          0, program.name);
    }
    assertNoErrors();
  });
});
