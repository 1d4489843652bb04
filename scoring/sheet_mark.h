// What the score sheet makes of the texts typed in a row: a mark in the performance cell, read
// by the strict reader, and points in the points cell; and the hint the sheet shows when a text
// cannot be read or its points look like a slip (a mark in the wrong unit, a misplaced point).
// The sheet's own texts read back as written: "04:05+", " 6' 2.75\"+", "10.40+" (the "+" of a
// mark needed), and hand times as "10.8h", "10.8H" or "10.8 h".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "edition.h"
#include "strict_mark.h"

// Points below this or above the other get a hint, though they are scored.
inline constexpr std::int32_t kFewestUnhintedPoints = 100;
inline constexpr std::int32_t kMostUnhintedPoints = 1400;

// Texts are narrow (UTF-8); a hint quotes the typed text as it came, cut after 16 characters.
struct SheetMark {
  MarkStatus status;    // Empty, Scored or Unreadable
  std::int32_t points;  // Scored: the row's points
  std::string hint;     // empty when there is nothing to tell
};

// A mark typed in the performance cell of `spec`'s row, e.g. "7,80" in a metric long jump:
// Unreadable, hint "7,80: a comma for the decimal point"; "6.40" in a US long jump: Scored, 0
// points, hint "6.40 ft: 0 points".
SheetMark ReadSheetMark(const Edition& edition, const EventSpec& spec, std::string_view cell);

struct SheetPoints {
  MarkStatus status;  // Empty (reads as 0 points), Scored or Unreadable
  double points;      // Scored: the number typed
  std::string hint;   // Unreadable: "4:05: not a number of points"
};

// Points typed in a points cell: a number, with an optional sign, point and fraction, and
// blanks around it.
SheetPoints ReadSheetPoints(std::string_view cell);

// The hints alone, empty where there is none: for pages that show the sheet's hints beside
// their own cells.
std::string MarkHint(const Edition& edition, const EventSpec& spec, std::string_view cell);
std::string PointsHint(std::string_view cell);
