// cescore log: a score log of any edition as CSV, one line per record.
#pragma once

#include <cstdio>
#include <string>

// Reads the log from `in` (named `inputName` in reports) and writes CSV to `out` with the
// header block, date, event, mark, points. Blocks are counted from 1; the total record of a
// block is the event "Total" with an empty mark. A line that is not a record is reported on
// `err` and left out. Returns the exit status: 0, or 1 when a line could not be read.
int ConvertLog(std::FILE* in, const std::string& inputName, std::FILE* out, std::FILE* err);
