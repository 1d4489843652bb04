// The first drawn frame of tenscore.html in two or more built sites, in one warm headless
// chromium: each site from its own origin (so its own service worker and caches), the sites
// taken in a new random order at every run, measured inside the page from the start of the
// navigation. Prints each site's median and each site's median difference from the first,
// run by run.
//   node bench/web/compare_builds.js RUNS SITE_DIR SITE_DIR...
// For example, the site as built before a change copied aside against the site after it:
//   cp -r build-web/site build-web/site-before   (then change, bash scripts/build-web.sh)
//   node bench/web/compare_builds.js 61 build-web/site-before build-web/site
'use strict';

const {Browser} = require('../../tests/web/devtools');
const {serveSite} = require('../../web/serve');

const kRuns = Number(process.argv[2]);
const kSites = process.argv.slice(3);
const kFirstFrame = 'window.handheldTimings && window.handheldTimings.firstFrame';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function shuffled(count) {
  const order = [...Array(count).keys()];
  for (let i = count - 1; i > 0; --i) {
    const j = Math.floor(Math.random() * (i + 1));
    [order[i], order[j]] = [order[j], order[i]];
  }
  return order;
}

async function main() {
  if (!(kRuns > 0) || kSites.length < 2) {
    console.error('usage: node bench/web/compare_builds.js RUNS SITE_DIR SITE_DIR...');
    process.exit(2);
  }
  const servers = await Promise.all(kSites.map((site) => serveSite(site, 0)));
  const pages = servers.map((s) => `http://127.0.0.1:${s.address().port}/tenscore.html`);
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    const firstFrame = async (url) => {
      await page.goto(url);
      return page.waitUntil(kFirstFrame);
    };
    // Warm: every site loaded, its service worker installed and in control.
    for (const url of pages) {
      for (let i = 0; i < 3; ++i) await firstFrame(url);
      await page.waitUntil('navigator.serviceWorker.controller !== null');
      for (let i = 0; i < 2; ++i) await firstFrame(url);
    }
    const times = pages.map(() => []);
    for (let run = 0; run < kRuns; ++run) {
      for (const i of shuffled(pages.length)) times[i].push(await firstFrame(pages[i]));
    }
    console.log(`runs: ${kRuns}, first frame of tenscore.html in ms from the start of navigation`);
    kSites.forEach((site, i) => {
      const line = `${site}: median ${median(times[i]).toFixed(1)} ms`;
      if (i === 0) {
        console.log(line);
        return;
      }
      const differences = times[i].map((t, run) => t - times[0][run]);
      console.log(`${line}, run by run ${median(differences).toFixed(1)} ms from ${kSites[0]}`);
    });
  } finally {
    await browser.close();
    servers.forEach((server) => server.close());
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
