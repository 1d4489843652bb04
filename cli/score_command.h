// cescore score: a meet's spreadsheet in, the same sheet with every athlete's points, totals
// and place out.
#pragma once

#include <cstdio>
#include <string>

#include "exit_status.h"
#include "scoring/edition.h"

// Reads CSV from `in` (named `inputName` in reports) and writes the scored CSV to `out`:
// every column as it was, each event column followed by its points, then the total, the two
// days' subtotals of a ten-event edition, and the place. A mark that cannot be read gets an
// empty points cell and a line on `err`. Nothing is written to `out` unless the whole input
// was read. `editionName` names the edition in messages.
int ScoreMeet(const Edition& edition, const std::string& editionName, std::FILE* in,
              const std::string& inputName, std::FILE* out, std::FILE* err);
