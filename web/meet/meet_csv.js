// Reading CSV as cescore reads it, for showing its input and output: where each record begins
// and on which line, and the cells of one record. No scoring here: the points, totals and
// places come from cescore. Used by the page and by its worker.
'use strict';

const MeetCsv = (() => {
  const kQuote = 0x22;
  const kCarriageReturn = 0x0d;
  const kLineFeed = 0x0a;

  // The offset after a UTF-8 byte-order mark, if the bytes begin with one.
  function bodyStart(bytes) {
    return bytes.length >= 3 && bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3
                                                                                           : 0;
  }

  // Calls visit(begin, line, blank, cellBegin, cellEnd) for every record of `bytes`: where it
  // begins, the line it begins on (from 1), whether it is a blank line (one empty cell), and
  // the raw bytes of its cell number `cell` (cellBegin = cellEnd = -1 when it has none); a
  // visit that returns false ends the scan after that record. As in
  // cescore, a record ends at CR LF, LF or CR outside quotes, a quote opens a quoted cell only
  // at the start of one, and each line end inside quotes counts one line. Returns the offset of
  // the end, or -(line) of a record whose quote is never closed.
  function scanRecords(bytes, delimiter, visit, cell = -1) {
    const d = delimiter.charCodeAt(0);
    const n = bytes.length;
    let pos = bodyStart(bytes);
    let line = 1;
    while (pos < n) {
      const begin = pos;
      const recordLine = line;
      let cells = 0;
      let text = false;
      let cellBegin = -1;
      let cellEnd = -1;
      for (;;) {
        const thisBegin = pos;
        if (pos < n && bytes[pos] === kQuote) {
          ++pos;
          let closed = false;
          let afterCarriageReturn = false;
          while (pos < n) {
            const c = bytes[pos++];
            if (c === kQuote) {
              if (pos < n && bytes[pos] === kQuote) {
                ++pos;
                text = true;
                afterCarriageReturn = false;
                continue;
              }
              closed = true;
              break;
            }
            text = true;
            if (c === kCarriageReturn) {
              ++line;
              afterCarriageReturn = true;
            } else {
              if (c === kLineFeed && !afterCarriageReturn) ++line;
              afterCarriageReturn = false;
            }
          }
          if (!closed) return -recordLine;
        }
        while (pos < n) {
          const c = bytes[pos];
          if (c === d || c === kLineFeed || c === kCarriageReturn) break;
          text = true;
          ++pos;
        }
        if (cells === cell) {
          cellBegin = thisBegin;
          cellEnd = pos;
        }
        ++cells;
        if (pos >= n) break;
        const c = bytes[pos++];
        if (c === d) continue;
        if (c === kCarriageReturn && pos < n && bytes[pos] === kLineFeed) ++pos;
        ++line;
        break;
      }
      if (visit(begin, recordLine, cells === 1 && !text, cellBegin, cellEnd) === false) break;
    }
    return pos;
  }

  // The cells of one record's text (its line end, if any, is left out).
  function splitRecord(text, delimiter) {
    const cells = [];
    let i = 0;
    const n = text.length;
    for (;;) {
      let cell = '';
      if (text[i] === '"') {
        ++i;
        for (;;) {
          const close = text.indexOf('"', i);
          if (close < 0) {
            cell += text.slice(i);
            i = n;
            break;
          }
          cell += text.slice(i, close);
          i = close + 1;
          if (text[i] !== '"') break;
          cell += '"';
          ++i;
        }
      }
      let end = i;
      while (end < n && text[end] !== delimiter && text[end] !== '\n' && text[end] !== '\r') ++end;
      cell += text.slice(i, end);
      cells.push(cell);
      if (end >= n || text[end] !== delimiter) break;
      i = end + 1;
    }
    return cells;
  }

  // The text of the first record that is not a blank line.
  function firstRecord(bytes, delimiter) {
    let text = '';
    scanRecords(bytes, delimiter, (begin, line, blank) => {
      if (blank) return true;
      const end = scanRecords(bytes.subarray(begin), delimiter, () => false);
      text = new TextDecoder().decode(bytes.subarray(begin, begin + end));
      return false;
    });
    return text;
  }

  // The delimiter of cescore's output and the cells of its header: the one of comma,
  // semicolon and tab that gives the header the cells Total and Place.
  function outputHeader(bytes) {
    for (const delimiter of [',', ';', '\t']) {
      const cells = splitRecord(firstRecord(bytes, delimiter), delimiter);
      if (cells.includes('Total') && cells.includes('Place')) return {delimiter, cells};
    }
    return {delimiter: ',', cells: splitRecord(firstRecord(bytes, ','), ',')};
  }

  return {bodyStart, scanRecords, splitRecord, firstRecord, outputHeader};
})();

if (typeof module !== 'undefined') module.exports = MeetCsv;
