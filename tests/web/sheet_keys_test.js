// The score sheet by keyboard and by finger in the browser: a series typed with Tab and Enter
// alone, and taps between a row's two buttons at a phone's size, each frame equal to the
// desktop build's headless frame of the same session played with exact taps and keys.
//   SITE_DIR, SESSION_TOOLS: as for browser_test.js
'use strict';

const assert = require('assert');
const path = require('path');
const {describe, test} = require('node:test');

const {servedSite} = require('./served_site');
const session = require('./session');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kTools = process.env.SESSION_TOOLS || path.join(kRoot, 'build-web', 'host', 'tools');

const kRowY = (row) => 26 + 10 + 22 * row + 10;

// Seven heptathlon marks, each scored with Enter and left with Tab, Tab.
const kMarks = ['13.5', '5\'10"', '45', '23.8', '20\'6"', '150\'', '2:10'];
const kSeries = [
  {key: 'Tab'},
  ...kMarks.flatMap((mark, row) => [
    ...(row > 0 ? [{key: 'Tab'}, {key: 'Tab'}] : []),
    {type: mark},
    {key: 'Enter'},
  ]),
  {frame: 'series'},
];

describe('the sheet by keyboard and by finger', () => {
  const site = servedSite(kSite);

  // A page of the program with an empty working sheet.
  async function freshPage(program, metrics) {
    const page = await site.browser.newPage();
    await page.goto(`${site.origin}/${program}.html`);
    await page.evaluate(`(() => {
      for (const key of Object.keys(localStorage)) {
        if (key.startsWith('handheld-sheet:')) localStorage.removeItem(key);
      }
    })()`);
    if (metrics) await page.send('Emulation.setDeviceMetricsOverride', metrics);
    await page.reload();
    await session.settle(page);
    return page;
  }

  test('a whole series is typed with Tab and Enter, not one click', async () => {
    const {logName} = session.programFacts(kTools, 'heptathlon');
    const expected = session.playHeadless(kTools, 'heptathlon', logName, kSeries);
    const page = await freshPage('heptathlon');
    try {
      // The keyboard brings the focus to the screen as it would from the page's top.
      for (let i = 0; i < 20; ++i) {
        if (await page.evaluate(`document.activeElement === document.getElementById('screen')`)) {
          break;
        }
        await page.press('Tab', {code: 'Tab', keyCode: 9});
      }
      assert.ok(await page.evaluate(`document.activeElement === document.getElementById('screen')`),
                'Tab reaches the screen');
      const frames = await session.playInBrowser(page, kSeries);
      assert.strictEqual(session.differingPixels(frames.series, expected.frames.series, 'series'),
                         0);
    } finally {
      await page.close();
    }
  });

  test('at a phone\'s size a finger between the row\'s buttons presses the nearer one',
       async () => {
         const {logName} = session.programFacts(kTools, 'tenscore');
         // The buttons of the first two programs stand at x 164 to 173 and 178 to 187: x 175
         // is nearer the first, x 176 the second. The desktop's session taps them squarely.
         const y = kRowY(0);
         const typed = [{tap: [137, y]}, {type: '10.5'}];
         const expected = session.playHeadless(kTools, 'tenscore', logName, [
           ...typed, {tap: [182, y]}, {frame: 'points'}, {tap: [168, y]}, {frame: 'mark'},
         ]);
         const page = await freshPage(
             'tenscore', {width: 390, height: 844, deviceScaleFactor: 3, mobile: false});
         try {
           const frames = await session.playInBrowser(page, [
             {tap: [137, y], via: 'touch'}, {type: '10.5'},
             {tap: [176, y], via: 'touch'}, {frame: 'points'},  // to points: 975
             {tap: [175, y], via: 'touch'}, {frame: 'mark'},    // to performance: 00:10+
           ]);
           for (const name of ['points', 'mark']) {
             assert.strictEqual(
                 session.differingPixels(frames[name], expected.frames[name], name), 0, name);
           }
         } finally {
           await page.close();
         }
       });
});
