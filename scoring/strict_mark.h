// Marks from spreadsheet cells, read by the score sheet's rules but strictly: a cell that the
// sheet would read with something left over or ignored is reported instead of guessed.
#pragma once

#include <cstdint>
#include <string_view>

#include "scoring/edition.h"

enum class MarkStatus {
  Empty,       // nothing but blanks: the event was not done
  Scored,      // points holds the mark's points
  Unreadable,  // problem says why
};

struct MarkScore {
  MarkStatus status;
  std::int32_t points;
  const char* problem;  // "a comma for the decimal point", ...; null unless Unreadable
};

// Accepted, with blanks around: a plain number ("10.5", "7.45": decimal feet or metres in a
// jump or throw, by the edition's units); minutes and seconds in a timed event ("4:05.3",
// seconds below 60); either of them with an "h" in a timed event, a hand time ("10.8h",
// "4:36.1h"); feet and inches in a jump or throw ("23'5\"", "23' 5", "23'5''", "23'",
// inches below 12).
MarkScore ScoreMarkStrictly(const Edition& edition, const EventSpec& spec, std::string_view cell);
