// cescore log: a score log of any edition as CSV, one line per record or one row per block.
#pragma once

#include <cstdio>
#include <string>

#include "csv_writer.h"

struct LogOptions {
  bool wide = false;  // one row per block
  char delimiter = ',';
  LineEnding lineEnding = LineEnding::FollowInput;
};

// Reads the log from `in` (named `inputName` in reports) and writes CSV to `out`. One line per
// record, with the header block, date, event, mark, points: blocks are counted from 1, the
// total record of a block is the event "Total" with an empty mark. Or, wide, one row per
// block: the date, the marks under the event codes of the edition the log's labels name, and
// the total. A line that is not a record, or a block of another edition than the first, is
// reported on `err` and left out. Nothing is written when the log cannot be read. Returns the
// exit status: 0, 1 when something was left out, 2 when the log cannot be read.
int ConvertLog(const LogOptions& options, std::FILE* in, const std::string& inputName,
               std::FILE* out, std::FILE* err);
