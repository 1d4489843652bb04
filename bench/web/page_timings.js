// The browser version's speed in warm headless chromium, measured inside the pages from the
// start of each navigation (performance.now()), in one interleaved run:
//   - the first drawn frame of tenscore.html, against a static web calculator showing its data
//     (calculator.html) and a page that only fills a canvas (canvas_floor.html);
//   - the bytes of one program as a server sends them compressed (gzip -9, brotli);
//   - a tap on a to-points button: from the page's pointerup to the repainted canvas; and a tap
//     on a Score button of the full-size sheet, from its click to the row, the total and the
//     kept sheet updated.
//   node bench/web/page_timings.js [RUNS]      (after bash scripts/build-web.sh)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const {Browser} = require('../../tests/web/devtools');
const {serveSite} = require('../../web/serve');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kRuns = Number(process.argv[2] || 21);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function compressedSizes(files) {
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  for (const file of files) {
    const data = fs.readFileSync(path.join(kSite, file));
    raw += data.length;
    gzip += zlib.gzipSync(data, {level: 9}).length;
    brotli += zlib.brotliCompressSync(data, {
                       params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11},
                     }).length;
  }
  return {raw, gzip, brotli};
}

async function shownAt(page, url, expression) {
  await page.goto(url);
  return page.waitUntil(expression, 15000);
}

async function main() {
  // The site and the two comparison pages, from one server.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'handheld-bench-'));
  fs.cpSync(kSite, dir, {recursive: true});
  for (const page of ['calculator.html', 'canvas_floor.html']) {
    fs.copyFileSync(path.join(__dirname, page), path.join(dir, page));
  }
  const server = await serveSite(dir, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    const pages = {
      'tenscore.html': 'window.handheldTimings && window.handheldTimings.firstFrame',
      'calculator.html': 'window.shownAt',
      'canvas_floor.html': 'window.shownAt',
    };
    // Warm: every page loaded, the service worker installed and in control.
    for (let i = 0; i < 3; ++i) {
      for (const [name, mark] of Object.entries(pages)) await shownAt(page, `${origin}/${name}`, mark);
    }
    await page.waitUntil('navigator.serviceWorker.controller !== null');

    const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    for (let run = 0; run < kRuns; ++run) {
      for (const [name, mark] of Object.entries(pages)) {
        times[name].push(await shownAt(page, `${origin}/${name}`, mark));
      }
    }

    // Taps on the 100 m row's to-points button, 10.5 typed in its cell.
    await shownAt(page, `${origin}/tenscore.html`, pages['tenscore.html']);
    const box = await page.evaluate(`(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, scale: r.width / 240};
    })()`);
    const at = (x, y) => [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
    const idle = 'new Promise((r) => setTimeout(() => r(window.handheldIdle()), 0))';
    await page.click(...at(137, 46));
    await page.waitUntil(idle);
    await page.type('10.5');
    await page.waitUntil(idle);
    const taps = [];
    for (let i = 0; i < Math.max(kRuns, 50); ++i) {
      await page.click(...at(183, 46));
      await page.waitUntil(idle);
      taps.push(await page.evaluate(
          'window.handheldTimings.lastFrame - window.handheldTimings.lastInput'));
    }

    // The same on the full-size sheet.
    await page.evaluate(`document.getElementById('switch').click()`);
    await page.waitUntil(`document.getElementById('mark-0') !== null`);
    const score = await page.evaluate(`(() => {
      const m = document.getElementById('mark-0');
      m.value = '10.5';
      m.dispatchEvent(new Event('input'));
      const r = document.querySelector('.score').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    })()`);
    const sheetTaps = [];
    for (let i = 0; i < Math.max(kRuns, 50); ++i) {
      await page.click(...score);
      sheetTaps.push(await page.evaluate(
          'window.handheldTimings.sheetShown - window.handheldTimings.sheetInput'));
    }
    await page.evaluate(`localStorage.clear()`);

    const program = compressedSizes(['tenscore.html', 'score-sheets.js', 'score-sheets.wasm']);
    const t = Object.fromEntries(Object.entries(times).map(([k, v]) => [k, median(v)]));
    console.log(`runs: ${kRuns}, medians in ms from the start of navigation`);
    console.log(`first frame of tenscore.html: ${t['tenscore.html'].toFixed(1)} ms`);
    console.log(`calculator.html shows its data: ${t['calculator.html'].toFixed(1)} ms`);
    console.log(`canvas_floor.html fills its canvas: ${t['canvas_floor.html'].toFixed(1)} ms`);
    console.log(`ratio tenscore / calculator: ${(t['tenscore.html'] / t['calculator.html']).toFixed(2)}`);
    console.log(`one program (its page with its style, the programs' script and module): ${program.raw} bytes, gzip -9 ${program.gzip}, ` +
                `brotli ${program.brotli}`);
    console.log(`tap (pointerup) to the repainted canvas: median ${median(taps).toFixed(3)} ms, ` +
                `max ${Math.max(...taps).toFixed(3)} ms over ${taps.length} taps`);
    console.log(`tap on Score (full-size sheet) to the row and total shown: median ` +
                `${median(sheetTaps).toFixed(3)} ms, max ${Math.max(...sheetTaps).toFixed(3)} ms ` +
                `over ${sheetTaps.length} taps`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
