// The same session of taps, typing and keys, played in the browser through real input events
// and on the headless screen of the desktop build, with the frames of both to compare.
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const kScreenWidth = 240;
const kScreenHeight = 320;

// Keys by their DOM name: the virtual key the program gets and the DOM key code.
const kKeys = {
  Enter: {vk: 13, code: 'Enter'},
  Escape: {vk: 27, code: 'Escape'},
  Tab: {vk: 9, code: 'Tab'},
};

// Steps: {tap: [x, y], via: 'mouse' | 'touch' | 'pen'}, {type: 'text'}, {key: 'Enter'},
// {frame: 'name'}.
function hostScript(steps) {
  return steps
      .map((step) => {
        if (step.tap) return `tap ${step.tap[0]} ${step.tap[1]}`;
        if (step.type !== undefined) return `type ${step.type}`;
        if (step.key) return `key ${kKeys[step.key].vk}`;
        if (step.frame) return `frame ${step.frame}`;
        throw new Error(`unknown step ${JSON.stringify(step)}`);
      })
      .join('\n') + '\n';
}

// Runs the steps on the headless screen of the desktop build, from a copy of the program's
// session tool in a fresh folder, so that its log is its own (with `logBlocked`, a folder
// stands in the log's place and no save can succeed). Returns the frames by name (RGB bytes)
// and the log's bytes (null when nothing was saved).
function playHeadless(toolsDir, program, logName, steps, {logBlocked = false} = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `${program}-headless-`));
  try {
    const tool = path.join(dir, `${program}_session`);
    fs.copyFileSync(path.join(toolsDir, `${program}_session`), tool);
    fs.chmodSync(tool, 0o755);
    fs.writeFileSync(path.join(dir, 'steps.txt'), hostScript(steps));
    if (logBlocked) fs.mkdirSync(path.join(dir, logName));
    execFileSync(tool, ['replay', path.join(dir, 'steps.txt'), dir], {stdio: 'inherit'});
    const frames = {};
    for (const step of steps) {
      if (step.frame) frames[step.frame] = fs.readFileSync(path.join(dir, `${step.frame}.rgb`));
    }
    const logPath = path.join(dir, logName);
    const saved = !logBlocked && fs.existsSync(logPath);
    return {frames, log: saved ? fs.readFileSync(logPath) : null};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

function programFacts(toolsDir, program) {
  const [title, logName] =
      execFileSync(path.join(toolsDir, `${program}_session`), ['facts'], {encoding: 'utf8'})
          .split('\n');
  return {title, logName};
}

// ---- The browser side ----

// True once the program waits for input with nothing pending and has shown a frame.
const kIdle = 'window.handheldIdle && window.handheldIdle()';

async function settle(page) {
  await page.waitUntil(`new Promise((r) => setTimeout(() => r(${kIdle}), 0))`);
}

// The canvas's pixel at a screen point, in page coordinates.
async function canvasBox(page) {
  return page.evaluate(`(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  })()`);
}

function pagePoint(box, x, y) {
  return {
    x: box.left + ((x + 0.5) * box.width) / kScreenWidth,
    y: box.top + ((y + 0.5) * box.height) / kScreenHeight,
  };
}

// The canvas as RGB bytes.
async function canvasFrame(page) {
  const base64 = await page.evaluate(`(() => {
    const c = document.getElementById('screen');
    const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4) {
      rgb[j++] = rgba[i]; rgb[j++] = rgba[i + 1]; rgb[j++] = rgba[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(s);
  })()`);
  return Buffer.from(base64, 'base64');
}

async function playInBrowser(page, steps) {
  const frames = {};
  await settle(page);
  const box = await canvasBox(page);
  for (const step of steps) {
    if (step.tap) {
      const p = pagePoint(box, step.tap[0], step.tap[1]);
      if (step.via === 'touch') {
        await page.touch(p.x, p.y);
      } else if (step.via === 'pen') {
        await page.send('Input.dispatchMouseEvent',
                        {type: 'mousePressed', x: p.x, y: p.y, button: 'left', buttons: 1,
                         clickCount: 1, pointerType: 'pen'});
        await page.send('Input.dispatchMouseEvent',
                        {type: 'mouseReleased', x: p.x, y: p.y, button: 'left', buttons: 0,
                         clickCount: 1, pointerType: 'pen'});
      } else {
        await page.click(p.x, p.y);
      }
    } else if (step.type !== undefined) {
      await page.type(step.type);
    } else if (step.key) {
      await page.press(step.key, {code: kKeys[step.key].code, keyCode: kKeys[step.key].vk});
    } else if (step.frame) {
      frames[step.frame] = await canvasFrame(page);
      continue;
    }
    await settle(page);
  }
  return frames;
}

// RGB bytes of a screen as a PNG file.
function pngOf(rgb) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(kScreenWidth, 0);
  header.writeUInt32BE(kScreenHeight, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  const rows = [];
  for (let y = 0; y < kScreenHeight; ++y) {
    rows.push(Buffer.from([0]), rgb.subarray(y * kScreenWidth * 3, (y + 1) * kScreenWidth * 3));
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A PNG file (8-bit RGB or RGBA, not interlaced, as chromium writes its screenshots) as
// {width, height, rgba}.
function decodePng(file) {
  let offset = 8;
  let header = null;
  const data = [];
  while (offset < file.length) {
    const length = file.readUInt32BE(offset);
    const type = file.toString('latin1', offset + 4, offset + 8);
    const body = file.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const channels = header[9] === 6 ? 4 : 3;
  if (header[8] !== 8 || (header[9] !== 2 && header[9] !== 6) || header[12] !== 0) {
    throw new Error('unsupported PNG');
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? rows[y * stride + i - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const corner = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      if (filter === 2) predicted = up;
      if (filter === 3) predicted = (left + up) >> 1;
      if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + i] = (line[i] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 4) rows.copy(rgba, j, i, i + 3);
  return {width, height, rgba};
}

// How many pixels differ; writes both pictures as PNG files when any do.
function differingPixels(actual, expected, name) {
  let count = 0;
  for (let i = 0; i < kScreenWidth * kScreenHeight * 3; i += 3) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] ||
        actual[i + 2] !== expected[i + 2]) {
      ++count;
    }
  }
  if (count > 0 && process.env.WEB_TEST_OUTPUT) {
    fs.mkdirSync(process.env.WEB_TEST_OUTPUT, {recursive: true});
    fs.writeFileSync(path.join(process.env.WEB_TEST_OUTPUT, `${name}-browser.png`), pngOf(actual));
    fs.writeFileSync(path.join(process.env.WEB_TEST_OUTPUT, `${name}-headless.png`),
                     pngOf(expected));
  }
  return count;
}

module.exports = {
  playHeadless,
  playInBrowser,
  programFacts,
  canvasFrame,
  canvasBox,
  pagePoint,
  settle,
  differingPixels,
  decodePng,
};
