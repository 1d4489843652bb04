// The meet page's speed in headless chromium against cescore built for this machine, on the
// same generated decathlon meet, in one interleaved run (a new random order each round):
//   - page: from the file's choice to the scored table shown (the page's own clock), and the
//     worker's share of it up to cescore's end (reading the file, the module's run);
//   - cescore: the whole process, its output to a pipe.
//   node bench/web/meet_page.js [RUNS] [ATHLETES]   (after bash scripts/test-web.sh, which
//   builds the site, cescore and the generator)
'use strict';

const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const {Browser} = require('../../tests/web/devtools');
const {serveSite} = require('../../web/serve');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kCescore = process.env.CESCORE || path.join(kRoot, 'build-web', 'host', 'cli', 'cescore');
const kGenerator =
    process.env.MEET_GENERATOR || path.join(kRoot, 'build-web', 'host', 'meet_generator');
const kRuns = Number(process.argv[2] || 7);
const kAthletes = Number(process.argv[3] || 100000);

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(3);
  return `median ${f(sorted[Math.floor(sorted.length / 2)])} s ` +
         `(${f(sorted[0])} - ${f(sorted[sorted.length - 1])})`;
}

async function main() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'meet-bench-'));
  const file = path.join(dir, 'meet.csv');
  fs.writeFileSync(file, execFileSync(kGenerator, [String(kAthletes)], {maxBuffer: 2 ** 31}));
  const megabytes = (fs.statSync(file).size / 1e6).toFixed(1);
  const server = await serveSite(kSite, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await Browser.launch();
  const times = {page: [], worker: [], cescore: []};
  try {
    const page = await browser.newPage(1280, 800);
    const runs = {
      async page() {
        await page.goto(`${origin}/meet.html`);
        await page.send('DOM.enable');
        const {root} = await page.send('DOM.getDocument');
        const {nodeId} =
            await page.send('DOM.querySelector', {nodeId: root.nodeId, selector: '#file'});
        await page.send('DOM.setFileInputFiles', {nodeId, files: [file]});
        const done = await page.waitUntil(`(() => {
          const s = document.getElementById('status');
          return s.dataset.exitStatus === undefined ? null :
              [Number(s.dataset.exitStatus), Number(s.dataset.seconds),
               Number(s.dataset.cescoreSeconds)];
        })()`, 120000);
        if (done[0] !== 0) throw new Error(`the page's run ended with status ${done[0]}`);
        times.page.push(done[1]);
        times.worker.push(done[2]);
      },
      async cescore() {
        const start = process.hrtime.bigint();
        const run = spawnSync(kCescore, ['score', '--edition', 'decathlon', file],
                              {maxBuffer: 2 ** 31, stdio: ['ignore', 'pipe', 'ignore']});
        if (run.status !== 0) throw new Error(`cescore ended with status ${run.status}`);
        times.cescore.push(Number(process.hrtime.bigint() - start) / 1e9);
      },
    };
    await runs.page();  // the first visit compiles and caches the module
    times.page.length = times.worker.length = 0;
    for (let i = 0; i < kRuns; ++i) {
      const order = Object.keys(runs).sort(() => Math.random() - 0.5);
      for (const name of order) await runs[name]();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
  console.log(`${kAthletes.toLocaleString('en')} athletes (${megabytes} MB), ${kRuns} runs, load average ` +
              `${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores:`);
  console.log(`  page, file chosen to table shown: ${summary(times.page)}`);
  console.log(`  page's worker, to cescore's end:  ${summary(times.worker)}`);
  console.log(`  cescore for this machine:         ${summary(times.cescore)}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
