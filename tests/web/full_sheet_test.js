// The full-size sheet in a real browser: the worked example by touch on a phone and by the
// keyboard alone, the same log bytes as the handheld screen's File > Save, the sheet kept
// over a reload and handed to the screen, axe-core with no violation on both views, and
// controls large enough to tap.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {describe, test} = require('node:test');

const {servedSite} = require('./served_site');
const session = require('./session');

const kRoot = path.resolve(__dirname, '..', '..');
const kSite = process.env.SITE_DIR || path.join(kRoot, 'build-web', 'site');
const kTools = process.env.SESSION_TOOLS || path.join(kRoot, 'build-web', 'host', 'tools');
const kAxe = process.env.AXE_CORE ||
    path.join(kRoot, 'build-web', 'test-tools', 'node_modules', 'axe-core', 'axe.min.js');

// The worked example's marks, and the same rows on the handheld screen: typed, scored with
// the to-points buttons, then File > Save.
const kMarks = [[0, '10.5'], [1, '23\'5"'], [4, '48.2']];
const kRowY = (row) => 26 + 10 + 22 * row + 10;
const kScreenSave = [
  ...kMarks.flatMap(([row, mark]) => [{tap: [137, kRowY(row)]}, {type: mark},
                                      {tap: [183, kRowY(row)]}]),
  {tap: [12, 307]}, {tap: [22, 264]},
];

// Equal but for the date, which a run over midnight may move by a day.
const undated = (log) => log.toString('latin1').replace(/"\d\d\/\d\d\/\d{4}\/"/g, 'DATE');

const kReadLog = `(async () => {
  const a = document.getElementById('download');
  if (!a.hasAttribute('href')) return null;
  const data = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
  return btoa(String.fromCharCode(...data));
})()`;

describe('the full-size sheet', () => {
  const site = servedSite(kSite);
  const facts = session.programFacts(kTools, 'tenscore');
  const expectedLog = session.playHeadless(kTools, 'tenscore', facts.logName, kScreenSave).log;

  // A page on a phone of 360 x 740 CSS pixels with touch, its storage empty.
  async function phonePage() {
    const page = await site.browser.newPage(360, 740);
    await page.send('Emulation.setDeviceMetricsOverride',
                    {width: 360, height: 740, deviceScaleFactor: 2, mobile: true});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await page.goto(`${site.origin}/tenscore.html`);
    await page.evaluate('localStorage.clear(); indexedDB.deleteDatabase("handheld-logs")');
    await page.reload();
    await page.waitUntil(`document.getElementById('mark-0') !== null`);
    return page;
  }

  const centre = (page, selector) => page.evaluate(`(() => {
    const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  })()`);
  async function tap(page, selector) {
    await page.evaluate(`document.querySelector(${JSON.stringify(selector)})
                             .scrollIntoView({block: 'center'})`);
    const at = await centre(page, selector);
    await page.touch(at.x, at.y);
    // The browser ends the tap's gesture a little after the touch: keys typed before then
    // are lost, as a finger's would be.
    await new Promise((resolve) => setTimeout(resolve, 350));
  }
  const value = (page, selector) =>
      page.evaluate(`document.querySelector(${JSON.stringify(selector)}).value ??
                     document.querySelector(${JSON.stringify(selector)}).textContent`);

  async function savedLog(page, before = 0) {
    return Buffer.from(await page.waitUntil(`(async () => {
      const bytes = await ${kReadLog};
      return bytes && atob(bytes).length > ${before} ? bytes : null;
    })()`), 'base64');
  }

  test('on a phone it opens on the full-size sheet; the worked example by touch saves the ' +
       'same bytes as the handheld screen', async () => {
    const page = await phonePage();
    try {
      assert.strictEqual(await page.evaluate('document.body.dataset.view'), 'sheet');
      for (const [row, mark] of kMarks) {
        await tap(page, `#mark-${row}`);
        assert.strictEqual(await page.evaluate('document.activeElement.id'), `mark-${row}`);
        await page.type(mark);
        // Keys sent while the browser still ends the tap's gesture (and the scroll before it)
        // are lost, more so on a loaded machine: then the field is tapped and typed again.
        for (let tries = 0; tries < 3 && await value(page, `#mark-${row}`) !== mark; ++tries) {
          await page.evaluate(`(() => {
            const field = document.getElementById('mark-${row}');
            field.value = '';
            field.dispatchEvent(new Event('input'));
          })()`);
          await new Promise((resolve) => setTimeout(resolve, 500));
          await tap(page, `#mark-${row}`);
          await page.type(mark);
        }
        assert.strictEqual(await value(page, `#mark-${row}`), mark);
      }
      // The points follow the typing: the last row's come with the page's next input event.
      await page.waitUntil(`document.getElementById('sheet-total').textContent === '2720'`,
                           5000).catch(() => {});
      assert.deepStrictEqual(
          await Promise.all(kMarks.map(([row]) => value(page, `#points-${row}`))),
          ['975', '846', '899']);
      assert.strictEqual(await value(page, '#sheet-total'), '2720');
      await tap(page, '#sheet-save');
      await page.waitUntil(`document.getElementById('sheet-saved').textContent ===
                            'Saved as ${facts.logName}'`);
      assert.strictEqual(undated(await savedLog(page)), undated(expectedLog));
    } finally {
      await page.close();
    }
  });

  test('by the keyboard alone: Tab follows the rows, Enter scores and moves on, points give ' +
       'the mark they need, and Save', async () => {
    const page = await site.browser.newPage(1024, 768);
    try {
      await page.goto(`${site.origin}/tenscore.html`);
      await page.evaluate('localStorage.clear(); indexedDB.deleteDatabase("handheld-logs")');
      await page.reload();
      // From the top of the page: the first link leads to the full-size sheet.
      await page.press('Tab', {code: 'Tab', keyCode: 9});
      assert.strictEqual(await page.evaluate('document.activeElement.id'), 'to-sheet');
      await page.press('Enter', {code: 'Enter', keyCode: 13, text: '\r'});
      await page.waitUntil(`document.activeElement && document.activeElement.id === 'mark-0'`);
      const order = [];
      for (let i = 0; i < 6; ++i) {
        order.push(await page.evaluate('document.activeElement.getAttribute("aria-label")'));
        await page.press('Tab', {code: 'Tab', keyCode: 9});
      }
      assert.deepStrictEqual(order, ['100 m mark', 'Score 100 m', '100 m points',
                                     'Long jump mark', 'Score Long jump', 'Long jump points']);
      // Back to the first mark; Enter takes the focus to the points, then to the next mark.
      await page.evaluate(`document.getElementById('mark-0').focus()`);
      const enter = () => page.press('Enter', {code: 'Enter', keyCode: 13, text: '\r'});
      for (const [row, mark] of kMarks) {
        await page.evaluate(`document.getElementById('mark-${row}').focus()`);
        await page.type(mark);
        await enter();
        assert.strictEqual(await page.evaluate('document.activeElement.id'), `points-${row}`);
      }
      assert.strictEqual(await value(page, '#sheet-total'), '2720');
      // Points typed in the 1500 m row show the mark they need; the total follows them.
      await page.evaluate(`document.getElementById('points-9').focus()`);
      await page.type('700');
      assert.match(await value(page, '#needed-9'), /^\d+:\d\d(\.\d\d)?\+ for 700 points$/);
      assert.strictEqual(await value(page, '#sheet-total'), '3420');
      await page.evaluate(`(() => {
        const p = document.getElementById('points-9');
        p.value = '';
        p.dispatchEvent(new Event('input'));
        document.getElementById('sheet-save').focus();
      })()`);
      await enter();
      assert.strictEqual(undated(await savedLog(page)), undated(expectedLog));
      // A mark written oddly gets its hint beside the field, and a live region tells it.
      await page.evaluate(`document.getElementById('mark-1').select()`);
      await page.type('7,80');
      assert.strictEqual(await value(page, '#hint-1'), '7,80: a comma for the decimal point');
      assert.strictEqual(await page.evaluate(
                             `document.getElementById('hint-1').getAttribute('aria-live')`),
                         'polite');
    } finally {
      await page.close();
    }
  });

  test('a reload keeps a typed sheet, and the handheld screen saves it as it stands',
       async () => {
    const page = await phonePage();
    try {
      for (const [row, mark] of kMarks) {
        await page.evaluate(`document.getElementById('mark-${row}').focus()`);
        await page.type(mark);
      }
      await page.reload();
      await page.waitUntil(`document.getElementById('points-4') &&
                            document.getElementById('points-4').value === '899'`);
      assert.strictEqual(await value(page, '#mark-1'), '23\'5"');
      assert.strictEqual(await value(page, '#sheet-total'), '2720');
      // The screen starts from the kept sheet; its File > Save writes the same rows.
      await page.send('Emulation.setDeviceMetricsOverride',
                      {width: 480, height: 720, deviceScaleFactor: 1, mobile: false});
      await tap(page, '#switch');
      await page.waitUntil(`document.body.dataset.view === 'screen'`);
      await session.settle(page);
      const box = await session.canvasBox(page);
      for (const [x, y] of [[12, 307], [22, 264]]) {
        const at = session.pagePoint(box, x, y);
        await page.click(at.x, at.y);
      }
      assert.strictEqual(undated(await savedLog(page)), undated(expectedLog));
      // The choice of view is kept.
      await page.reload();
      assert.strictEqual(await page.evaluate('document.body.dataset.view'), 'screen');
    } finally {
      await page.close();
    }
  });

  test('a reload of the handheld screen brings back its cells, points, total and page',
       async () => {
    const page = await site.browser.newPage(480, 720);
    try {
      await page.goto(`${site.origin}/tenscore.html`);
      await page.evaluate('localStorage.clear(); indexedDB.deleteDatabase("handheld-logs")');
      await page.reload();
      await session.settle(page);
      // The rows typed and scored, then the sheet's second page.
      await session.playInBrowser(page, [...kScreenSave.slice(0, -2), {tap: [215, 196]}]);
      const before = await session.canvasFrame(page);
      await page.reload();
      await session.settle(page);
      assert.strictEqual(session.differingPixels(await session.canvasFrame(page), before,
                                                 'reloaded'),
                         0);
      // Back on the first page, File > Save writes the rows as they were.
      await session.playInBrowser(page, [{tap: [215, 196]}, {tap: [12, 307]}, {tap: [22, 264]}]);
      const log = undated(await savedLog(page));
      assert.strictEqual(log, undated(expectedLog));
    } finally {
      await page.close();
    }
  });

  test('File > New empties the kept sheet, its total too', async () => {
    const page = await site.browser.newPage(480, 720);
    try {
      await page.goto(`${site.origin}/tenscore-metric.html`);
      await page.evaluate('localStorage.clear()');
      await page.reload();
      await session.settle(page);
      // 10.5 scored, then File > New and Yes to "Clear the sheet?".
      await session.playInBrowser(page, [
        {tap: [137, kRowY(0)]}, {type: '10.5'}, {tap: [183, kRowY(0)]},
        {tap: [12, 307]}, {tap: [22, 244]}, {key: 'Enter'},
      ]);
      await page.reload();
      await session.settle(page);
      const facts = session.programFacts(kTools, 'tenscore-metric');
      const empty = session.playHeadless(kTools, 'tenscore-metric', facts.logName,
                                         [{frame: 'start'}]);
      assert.strictEqual(session.differingPixels(await session.canvasFrame(page),
                                                 empty.frames.start, 'after-new'),
                         0);
    } finally {
      await page.close();
    }
  });

  test('every control of the full-size sheet is at least 44 x 44 CSS pixels at 360 wide',
       async () => {
    const page = await phonePage();
    try {
      await page.evaluate(`document.getElementById('mark-0').focus()`);
      const small = await page.evaluate(`[...document.querySelectorAll(
          '#sheet input, #sheet button, #bar button, footer a')]
        .filter((e) => e.offsetParent !== null)
        .map((e) => [e.id || e.getAttribute('aria-label') || e.textContent,
                     e.getBoundingClientRect()])
        .filter(([, r]) => r.width < 44 || r.height < 44 || r.right > 360)
        .map(([name, r]) => name + ' ' + r.width + ' x ' + r.height)`);
      assert.deepStrictEqual(small, []);
      // The characters that a phone's keyboard keeps out of reach sit above it.
      assert.deepStrictEqual(await page.evaluate(`[...document.querySelectorAll('.mark-key')]
          .filter((e) => e.offsetParent !== null).map((e) => e.textContent)`),
                             [':', '\'', '"', '.', 'h']);
    } finally {
      await page.close();
    }
  });

  test('axe-core finds no violation on the full-size sheet, the handheld screen and the index',
       async () => {
    const axe = fs.readFileSync(kAxe, 'utf8');
    const page = await phonePage();
    try {
      const check = async (label) => {
        await page.evaluate(axe);
        const violations = await page.evaluate(`axe.run(document).then((r) => r.violations.map(
            (v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`);
        assert.deepStrictEqual(violations, [], label);
      };
      await page.evaluate(`(() => {
        const m = document.getElementById('mark-1');
        m.value = '7,80';
        m.dispatchEvent(new Event('input'));
        const p = document.getElementById('points-2');
        p.value = '700';
        p.dispatchEvent(new Event('input'));
      })()`);
      await check('the full-size sheet');
      await tap(page, '#switch');
      await page.waitUntil(`document.body.dataset.view === 'screen'`);
      await session.settle(page);
      await check('the handheld screen');
      await page.goto(`${site.origin}/index.html`);
      await check('the index');
    } finally {
      await page.close();
    }
  });

  test('Tab leaves the handheld screen after its last cell; the screen shows a focus ring',
       async () => {
    const page = await site.browser.newPage(480, 720);
    try {
      await page.goto(`${site.origin}/tenscore.html`);
      await page.evaluate(`localStorage.clear()`);
      await page.reload();
      await session.settle(page);
      await page.evaluate(`document.getElementById('screen').focus()`);
      const ring = await page.evaluate(
          `getComputedStyle(document.getElementById('screen-box')).outlineStyle`);
      assert.strictEqual(ring, 'solid');
      let presses = 0;
      while (await page.evaluate(`document.activeElement.id === 'screen'`)) {
        assert.ok(++presses < 40, 'Tab never left the canvas');
        await page.press('Tab', {code: 'Tab', keyCode: 9});
        await session.settle(page);
      }
      assert.ok(presses > 1, 'the program takes Tab between its cells');
      assert.strictEqual(await page.evaluate(`document.activeElement.id`), 'switch');
    } finally {
      await page.close();
    }
  });
});
