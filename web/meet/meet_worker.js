// The meet page's worker: runs cescore (built from cli/ as a module) on the page's file as the
// command line would, away from the page's main thread, and indexes its output for the table.
//   in:  {input: Blob or ArrayBuffer, name, edition, units}
//   out: {type: 'progress', fraction} ... then {type: 'done', ...} (see score below)
'use strict';

importScripts('meet_csv.js', 'cescore.js');

// Compiled once; every run gets an instance of its own, so that nothing of a run is left for
// the next, and its memory goes with it.
const compiled = WebAssembly.compileStreaming(fetch('cescore.wasm'))
                     .catch(() => fetch('cescore.wasm')
                                      .then((response) => response.arrayBuffer())
                                      .then((bytes) => WebAssembly.compile(bytes)));

// The bytes a stream of the module writes, one at a time.
class ByteSink {
  constructor(size) {
    this.bytes = new Uint8Array(Math.max(size, 4096));
    this.length = 0;
    this.onMegabyte = null;
  }
  push(byte) {
    if (this.length === this.bytes.length) {
      const bigger = new Uint8Array(2 * this.bytes.length);
      bigger.set(this.bytes);
      this.bytes = bigger;
    }
    this.bytes[this.length++] = byte;
    if ((this.length & 0xfffff) === 0 && this.onMegabyte) this.onMegabyte(this.length);
  }
  view() {
    return this.bytes.subarray(0, this.length);
  }
}

// cescore's share of the work is about reading and scoring (up to the first output byte) and
// writing the rows out; the worker's indexing after it is quick.
const kReadShare = 0.75;

function progress(fraction) {
  postMessage({type: 'progress', fraction: Math.min(1, fraction)});
}

// A name for the file in the module's file system that the command line would take as a file.
function fileName(name) {
  const base = (name || 'meet.csv').replace(/[/\\]/g, '_');
  return base.startsWith('-') ? `./${base}` : base;
}

async function runCescore(bytes, args) {
  const out = new ByteSink(bytes.length + (bytes.length >> 1));
  const err = new ByteSink(4096);
  const total = Math.max(1, bytes.length);
  // The output is somewhat longer than the input: the points added to every event.
  out.onMegabyte = (written) => progress(kReadShare + (1 - kReadShare) * written / (1.2 * total));
  const module = await Cescore({
    noInitialRun: true,
    instantiateWasm(imports, done) {
      compiled.then((m) => WebAssembly.instantiate(m, imports)).then((instance) => done(instance));
      return {};
    },
    preRun: [(m) => m.FS.init(null, (byte) => out.push(byte), (byte) => err.push(byte))],
    onReadProgress: (read) => progress(kReadShare * read / total),
  });
  module.FS.mkdir('/meet');
  module.FS.chdir('/meet');
  module.FS.writeFile(args[args.length - 1], bytes);
  const status = module.callMain(args);
  return {status, output: out.view(), errors: new TextDecoder().decode(err.view())};
}

async function score({input, name, edition, units}) {
  const started = performance.now();
  const bytes = new Uint8Array(input instanceof Blob ? await input.arrayBuffer() : input);
  const file = fileName(name);
  const args = ['score', '--edition', edition, '--units', units, file];
  const {status, output, errors} = await runCescore(bytes, args);
  const ran = performance.now();

  const result = {type: 'done', status, errors, file, args, seconds: 0, cescoreSeconds: 0};
  const transfer = [];
  if (output.length > 0) {
    // Where each output record begins (the header first), and the end; the place of each row.
    const {delimiter, cells: header} = MeetCsv.outputHeader(output);
    const placeColumn = header.lastIndexOf('Place');
    const starts = [];
    const places = [];
    const end = MeetCsv.scanRecords(output, delimiter, (begin, line, blank, cellBegin, cellEnd) => {
      starts.push(begin);
      let place = 0;
      for (let i = cellBegin; i >= 0 && i < cellEnd; ++i) place = place * 10 + output[i] - 0x30;
      places.push(place);
    }, placeColumn);
    starts.push(end);
    places.shift();

    // The input line of each output record: the records that cescore scores are those that are
    // not blank lines.
    const lines = [];
    MeetCsv.scanRecords(bytes, delimiter, (begin, line, blank) => {
      if (!blank) lines.push(line);
    });
    const inputHeader = MeetCsv.splitRecord(MeetCsv.firstRecord(bytes, delimiter), delimiter);

    // Text that is not UTF-8 is most likely a spreadsheet's file in Windows-1252, the
    // encoding of its "CSV" on Windows: the table reads it so. The bytes stay as they are.
    let encoding = 'utf-8';
    try {
      new TextDecoder('utf-8', {fatal: true}).decode(output);
    } catch (error) {
      encoding = 'windows-1252';
    }

    const copy = output.slice();
    Object.assign(result, {
      output: copy.buffer,
      delimiter,
      encoding,
      header: encoding === 'utf-8' ? header : MeetCsv.splitRecord(
          new TextDecoder(encoding).decode(output.subarray(starts[0], starts[1])), delimiter),
      inputHeader,
      starts: Uint32Array.from(starts),
      lines: Uint32Array.from(lines),
      places: Int32Array.from(places),
    });
    transfer.push(result.output, result.starts.buffer, result.lines.buffer, result.places.buffer);
  }
  result.cescoreSeconds = (ran - started) / 1000;
  result.seconds = (performance.now() - started) / 1000;
  postMessage(result, transfer);
}

onmessage = (event) => {
  score(event.data).catch((error) => {
    postMessage({type: 'failed', message: String(error && error.message || error)});
  });
};
