// A cell of an event column as a results sheet fills it: a mark, nothing, or one of the
// sheets' words for an event not done or done without a mark.
#pragma once

#include <cstdint>
#include <string_view>

#include "scoring/edition.h"

enum class CellStatus : std::uint8_t {
  Empty,         // nothing but blanks: the event was not done
  Scored,        // a mark and its points
  Low,           // a mark that scores fewer than 100 points: scored, and warned of
  NoMark,        // DNS, DNF, NM, NH or "-": no points, no report
  Disqualified,  // DQ (or DSQ): no points, and the athlete takes no place
  Unreadable,    // not a mark; problem says why
  Implausible,   // a mark that would score `points`, more than 1,400: not scored
};

struct CellScore {
  CellStatus status;
  std::int32_t points;  // Scored, Low and Implausible
  const char* problem;  // Unreadable only
};

// Whether the cell's points count in the total.
constexpr bool IsCounted(CellStatus status) {
  return status == CellStatus::Scored || status == CellStatus::Low;
}

// The cell read strictly (see ScoreMarkStrictly), after the results sheets' words, in any
// case and with blanks around: DNS, DNF, NM, NH, "-", DQ and DSQ.
CellScore ScoreCell(const Edition& edition, const EventSpec& spec, std::string_view cell);
