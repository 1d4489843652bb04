// The arithmetic of one row of the score sheet and of its total: reading a cell text, the
// scoring formula and its inverse, and the texts in which results are shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "edition.h"

// The way a performance text was written. The unit of a plain number depends on it: a plain
// number in a Field row is decimal feet, while the two separated forms give inches there.
enum class PerformanceForm : std::int32_t { Plain, MinutesSeconds, FeetInches };

struct PerformanceReading {
  double value;  // minutes * 60 + seconds, feet * 12 + inches, or the plain number
  PerformanceForm form;
  bool hasDigit;  // false for a text that holds no mark at all: empty, blanks, letters
  bool handTime;  // the text ends in "h" (blanks after it aside), as a hand-timed result does
};

// Texts are narrow: UTF-8, of which only ASCII characters mean anything to a mark or to points.
// A text is read up to its end or its first NUL.

// The leading decimal number of a cell text, as atof reads it; 0 when it begins with none.
double ReadDecimal(std::string_view text);

// Reads a cell text in one of its three forms, "4:05.3", "23'5\"" or "10.5", chosen by the
// text alone: the row's kind plays no part.
PerformanceReading ReadPerformanceText(std::string_view text);

// The value of ReadPerformanceText alone.
double ParsePerformance(std::string_view text);

// The scoring formula on a performance in the unit of B, truncated toward zero. A
// performance at or beyond B scores 0; results past the 32-bit range saturate.
std::int32_t PointsFromPerformance(const EventSpec& spec, double performance);

// The inverse: the floor of the performance that earns the points, in whole seconds (Track)
// or whole inches (Field). Points of 0 or below give the performance at 0 points.
std::int32_t PerformanceFromPoints(const EventSpec& spec, double points);

// "%02d:%02d+" (minutes, seconds) for Track, "%2d'%2d\"+" (feet, inches) for Field; a
// negative n is shown as 0.
std::string FormatPerformance(EventKind kind, std::int32_t n);

// The points text of a row: "%ld".
std::string FormatPoints(std::int32_t points);

// Sums the leading decimal numbers of the points texts, in order, and writes the sum
// truncated toward zero with "%d".
std::string TotalFromPointsTexts(std::span<const std::string> pointsTexts);
