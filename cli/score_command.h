// cescore score: a meet's spreadsheet in, the same sheet with every athlete's points, totals
// and place out.
#pragma once

#include <cstdio>
#include <string>

#include "csv_writer.h"
#include "exit_status.h"
#include "scoring/edition.h"

struct ScoreOptions {
  const Edition* edition = nullptr;
  std::string editionName;              // the discipline, in messages
  const Edition* otherUnits = nullptr;  // the same discipline in the other units, for hints
  std::string otherUnitsOption;         // the option that chooses them: "--units metric"
  char delimiter = 0;                   // ',', ';' or '\t'; 0: the header's
  LineEnding lineEnding = LineEnding::FollowInput;  // CR LF for CR LF input, else LF
};

// Reads CSV from `in` (named `inputName` in reports) and writes the scored CSV to `out`:
// every column as it was, each event column followed by its points, then the total, the two
// days' subtotals of a ten-event edition, and the place; such columns in the input are
// computed again where they stand. A mark that cannot be read, or that no real performance
// scores, gets an empty points cell and a line on `err`; a mark of few points a warning there.
// Nothing is written to `out` unless the whole input was read.
int ScoreMeet(const ScoreOptions& options, std::FILE* in, const std::string& inputName,
              std::FILE* out, std::FILE* err);
