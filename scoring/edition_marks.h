// Marks in an edition's units: reading a typed mark, with its hand-time rule, as the
// performance the scoring tables take, and the mark needed for a number of points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "edition.h"
#include "row_calculations.h"

// A reading as the event's performance in the unit of its coefficient B.
// Track rows: seconds; a hand time ("10.8h") is rounded up to the tenth and then takes the
// event's correction. Field rows: feet and inches (and the minutes-and-seconds form) give
// inches, a plain number is decimal feet in US units and metres in metric units; inches are
// exactly 2.54 cm. The "h" changes nothing in a Field row.
double StandardPerformance(const Edition& edition, const EventSpec& spec,
                           const PerformanceReading& reading);

// The performance a cell text gives in the unit of B; nothing for a text without a digit.
std::optional<double> ReadMark(const Edition& edition, const EventSpec& spec,
                               std::string_view text);

// The points a cell text earns; nothing for a text without a digit.
std::optional<std::int32_t> PointsForMark(const Edition& edition, const EventSpec& spec,
                                          std::string_view text);

// The text of the mark that earns at least the points, ending in "+".
// MarkResolution::Whole: whole seconds or inches, "04:05+" or "23' 5\"+" (FormatPerformance of
// PerformanceFromPoints). MarkResolution::Measured: the slowest time or the shortest mark that
// still earns the points, at the resolution results are measured in: "10.40+", from 60 s on
// "2:32.77+"; metric "7.45+"; US to the quarter inch, "26' 9.25\"+". Typed back it earns at
// least the points; one step worse earns fewer. Points of 0 or below (or none) give the mark
// at B, worth 0.
std::string MarkNeeded(const Edition& edition, const EventSpec& spec, double points);
