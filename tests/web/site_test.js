// The site on the network, in a real browser with a profile of its own: the first visit of
// one program fetches its page, the programs' script and module and the shared files only,
// within 400 KB compressed; a
// page never fetched says so offline; "Keep all programs" fetches the rest; and a new build
// reaches a browser behind a server that sends old files without Cache-Control within two
// loads, the log kept.
'use strict';

const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {after, before, describe, test} = require('node:test');

const {Browser} = require('./devtools');
const session = require('./session');
const {serveSite} = require('../../web/serve');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kProgramList =
    process.env.PROGRAM_LIST || path.join(kRoot, 'build-web', 'wasm', 'programs.txt');
const kPrograms =
    fs.readFileSync(kProgramList, 'utf8').trim().split('\n').map((l) => l.split('\t')[0]);

const kKeptFiles = `caches.keys().then(async (names) => {
  const files = [];
  for (const name of names) {
    for (const r of await (await caches.open(name)).keys()) files.push(new URL(r.url).pathname.slice(1));
  }
  return files;
})`;

// Stops a server and waits until it has.
async function stop(server) {
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;
}

function programOf(file) {
  return kPrograms.find((p) => file.replace(/^\//, '').replace(/\.[^.]*$/, '') === p) || null;
}

describe('the site on the network', () => {
  let browser;
  before(async () => {
    browser = await Browser.launch();
  });
  after(async () => {
    if (browser) await browser.close();
  });

  test('a first visit fetches one program within 400 KB compressed; offline, a page never ' +
       'fetched says so; "Keep all programs" fetches the rest', async () => {
    const answers = [];
    let server = await serveSite(kSite, 0, '127.0.0.1',
                                 {onRequest: (name, status) => answers.push([name, status])});
    const port = server.address().port;
    const origin = `http://127.0.0.1:${port}`;
    const page = await browser.newPage();
    try {
      await page.goto(`${origin}/tenscore.html`);
      await session.settle(page);
      await page.waitUntil(`${kKeptFiles}.then((f) => f.includes('score-sheets.wasm') &&
                                                      f.includes('offline.html'))`);
      await new Promise((resolve) => setTimeout(resolve, 300));
      const fetched = answers.filter(([, status]) => status === 200).map(([name]) => name);
      const bytes = fetched.reduce(
          (sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(kSite, name)),
                                             {level: 9}).length,
          0);
      console.log(`first visit of tenscore.html: ${fetched.length} files, ${bytes} bytes ` +
                  `gzip -9, ${answers.length} requests`);
      assert.ok(bytes <= 400 * 1000, `${bytes} bytes: ${fetched.join(' ')}`);
      const others = fetched.filter((name) => ![null, 'tenscore'].includes(programOf(name)));
      assert.deepStrictEqual(others, []);
      for (const name of ['/tenscore.html', '/score-sheets.js', '/score-sheets.wasm']) {
        assert.strictEqual(fetched.filter((f) => f === name).length, 1, `${name} fetched once`);
      }

      // Offline: the kept program still starts; one never fetched is told plainly.
      await stop(server);
      await page.goto(`${origin}/heptathlon.html`);
      assert.strictEqual(await page.evaluate('document.querySelector("h1").textContent'),
                         'You are offline');
      await page.waitUntil(`[...document.querySelectorAll('#kept a')].some(
          (a) => a.getAttribute('href') === 'tenscore.html')`);
      await page.goto(`${origin}/tenscore.html`);
      await session.settle(page);

      server = await serveSite(kSite, port);
      await page.goto(`${origin}/`);
      await page.evaluate(`document.getElementById('keep-all').click()`);
      await page.waitUntil(`/^All \\d+ programs are kept/.test(
          document.getElementById('keep-status').textContent)`, 60000);
      const kept = await page.evaluate(kKeptFiles);
      assert.ok(kept.includes('score-sheets.wasm'));
      for (const program of kPrograms) {
        assert.ok(kept.includes(`${program}.webmanifest`) && kept.includes(`${program}.html`), program);
      }
    } finally {
      await page.close();
      await stop(server);
    }
  });

  test('a new build behind a server without Cache-Control arrives within two loads, the log ' +
       'kept', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'handheld-builds-'));
    const [oldBuild, newBuild] = ['old', 'new'].map((name) => path.join(work, name));
    fs.cpSync(kSite, oldBuild, {recursive: true});
    fs.cpSync(kSite, newBuild, {recursive: true});
    fs.appendFileSync(path.join(newBuild, 'score-sheets.js'), '\nwindow.siteBuild = "new";\n');
    execFileSync('cmake', [`-DSITE_DIR=${newBuild}`,
                           `-DTEMPLATE=${path.join(kRoot, 'web', 'sw.js.in')}`,
                           `-DPROGRAMS=${kPrograms.join(';')}`, '-P',
                           path.join(kRoot, 'web', 'service_worker.cmake')]);
    const newCache = /const kCache = '([^']+)'/.exec(
        fs.readFileSync(path.join(newBuild, 'sw.js'), 'utf8'))[1];
    // Both builds days old, as a copied or unpacked site is: the browser may reuse them
    // without asking.
    const days = (n) => new Date(Date.now() - n * 864e5);
    for (const [dir, age] of [[oldBuild, 6], [newBuild, 3]]) {
      for (const file of fs.readdirSync(dir)) fs.utimesSync(path.join(dir, file), days(age), days(age));
    }

    let server = await serveSite(oldBuild, 0, '127.0.0.1', {plain: true});
    const port = server.address().port;
    const origin = `http://127.0.0.1:${port}`;
    const page = await browser.newPage();
    try {
      await page.goto(`${origin}/tenscore.html`);
      await session.settle(page);
      await page.waitUntil(`${kKeptFiles}.then((f) => f.includes('score-sheets.js'))`);
      // File > Save of the empty sheet, its message dismissed.
      const box = await session.canvasBox(page);
      for (const [x, y] of [[12, 307], [22, 264]]) {
        const at = session.pagePoint(box, x, y);
        await page.click(at.x, at.y);
      }
      const log = await page.waitUntil(`(async () => {
        const a = document.getElementById('download');
        if (!a.hasAttribute('href')) return null;
        return new Uint8Array(await (await fetch(a.href)).arrayBuffer()).join(',');
      })()`);
      await page.press('Enter', {code: 'Enter', keyCode: 13, text: '\r'});
      await page.reload();
      await session.settle(page);
      assert.strictEqual(await page.evaluate('window.siteBuild'), undefined);

      await stop(server);
      server = await serveSite(newBuild, port, '127.0.0.1', {plain: true});
      // The first load still shows the old build and brings the new one in.
      await page.reload();
      await session.settle(page);
      await page.waitUntil(`caches.keys().then((names) => names.length === 1 &&
                                                          names[0] === '${newCache}')`);
      await page.reload();
      await session.settle(page);
      assert.strictEqual(await page.evaluate('window.siteBuild'), 'new');
      const kept = await page.waitUntil(`(async () => {
        const a = document.getElementById('download');
        if (!a.hasAttribute('href')) return null;
        return new Uint8Array(await (await fetch(a.href)).arrayBuffer()).join(',');
      })()`);
      assert.strictEqual(kept, log);
    } finally {
      await page.close();
      await stop(server);
      fs.rmSync(work, {recursive: true, force: true});
    }
  });
});
