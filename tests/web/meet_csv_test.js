// The meet page's reading of CSV records (web/meet/meet_csv.js) against cescore's own reader:
// for each input, the lines on which the page finds the athletes' records are the lines
// cescore names when it reports their marks. The page links each hint to its row by them.
//   CESCORE  cescore built for this machine
'use strict';

const assert = require('assert');
const {spawnSync} = require('child_process');
const path = require('path');
const {test} = require('node:test');

const MeetCsv = require('../../web/meet/meet_csv');

const kRoot = path.resolve(__dirname, '..', '..');
const kCescore = process.env.CESCORE || path.join(kRoot, 'build-web', 'host', 'cli', 'cescore');

// Every athlete's 100 m is "x", which cescore reports with its line.
const kInputs = {
  'a blank line': 'Name,100m\nA,x\n\nB,x\n',
  'a line end in quotes': 'Name,100m\n"A\nA",x\nB,x\n',
  'CR LF, also in quotes': 'Name,100m\r\n"A\r\nA",x\r\nB,x\r\n',
  'CR alone, also in quotes': 'Name,100m\r"A\rA",x\rB,x\r',
  'CR, LF and CR LF in one cell': 'Name,100m\n"A\r\rA\n\r\nA",x\nB,x\n',
  'a byte-order mark and blank lines before the header': '\ufeff\n\nName,100m\nA,x\n',
  'an empty quoted cell alone, a blank line': 'Name,100m\n""\nA,x\n',
  'no line end at the end': 'Name,100m\nA,x\nB,x',
  'text after a closing quote, a quote in a plain cell': 'Name,100m\n"A"b,x\nA"b,x\n"C\nC"d,x\n',
  'blank lines of every ending': 'Name,100m\r\n\nA,x\n\r\n\rB,x\n',
  'a doubled quote before a line end in quotes': 'Name,100m\n"A""\nA",x\nB,x\n',
};

function reportedLines(text) {
  const run = spawnSync(kCescore, ['score', '--edition', 'decathlon', '-'], {input: text});
  assert.strictEqual(run.status, 1, run.stderr.toString());
  return run.stderr.toString().trim().split('\n').map((line) => {
    const m = line.match(/:(\d+):\d+: |line (\d+), column/);
    assert.ok(m, line);
    return Number(m[1] || m[2]);
  });
}

test('the lines of the athletes\' records are those cescore reports', () => {
  for (const [name, text] of Object.entries(kInputs)) {
    const lines = [];
    MeetCsv.scanRecords(Buffer.from(text), ',', (begin, line, blank) => {
      if (!blank) lines.push(line);
    });
    assert.deepStrictEqual(lines.slice(1), reportedLines(text), name);
  }
});

test('a record\'s cells as cescore reads them', () => {
  const cases = [
    ['a,b,c\n', ',', ['a', 'b', 'c']],
    ['"a,b",c\r\n', ',', ['a,b', 'c']],
    ['"a""b"x;y', ';', ['a"bx', 'y']],
    ['a"b\tc\n', '\t', ['a"b', 'c']],
    ['"a\nb",,', ',', ['a\nb', '', '']],
    ['', ',', ['']],
  ];
  for (const [text, delimiter, cells] of cases) {
    assert.deepStrictEqual(MeetCsv.splitRecord(text, delimiter), cells, JSON.stringify(text));
  }
});
