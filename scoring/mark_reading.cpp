// Typed marks in an edition's units, hand times included.
#include <cmath>

#include "edition_marks.h"
#include "hand_time.h"
#include "units.h"

using scoring_detail::HandTimeFromMillionths;
using scoring_detail::StandardUnitsPerInch;
using scoring_detail::StandardUnitsPerMetre;

namespace {

// x rounded to the nearest whole number, halves away from zero, as llround rounds it, for
// |x| below 2^52: the whole part and what is left of x after it are both exact.
long long RoundedHalfAway(double x) {
  const long long whole = static_cast<long long>(x);
  const double rest = x - static_cast<double>(whole);
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

// Rounded up to the tenth, then corrected. Counted in whole millionths of a second, so that a
// typed "10.8", which no double holds exactly, stays 10.8 and does not round up to 10.9. The
// result is the double nearest to the corrected hundredths, as if they had been typed.
double HandTimed(double seconds, std::int32_t correctionHundredths) {
  if (!(std::fabs(seconds) < 1e9)) return seconds + correctionHundredths / 100.0;
  return HandTimeFromMillionths(RoundedHalfAway(seconds * 1e6), correctionHundredths);
}

}  // namespace

double StandardPerformance(const Edition& edition, const EventSpec& spec,
                           const PerformanceReading& reading) {
  if (spec.kind == Track) {
    return reading.handTime ? HandTimed(reading.value, spec.handTimeHundredths) : reading.value;
  }
  if (reading.form != PerformanceForm::Plain)
    return reading.value * StandardUnitsPerInch(spec.unit);
  if (edition.units == MarkUnits::Metric) return reading.value * StandardUnitsPerMetre(spec.unit);
  return reading.value * 12.0 * StandardUnitsPerInch(spec.unit);
}

std::optional<double> ReadMark(const Edition& edition, const EventSpec& spec,
                               std::string_view text) {
  const PerformanceReading reading = ReadPerformanceText(text);
  if (!reading.hasDigit) return std::nullopt;
  return StandardPerformance(edition, spec, reading);
}

std::optional<std::int32_t> PointsForMark(const Edition& edition, const EventSpec& spec,
                                          std::string_view text) {
  const std::optional<double> mark = ReadMark(edition, spec, text);
  if (!mark) return std::nullopt;
  return PointsFromPerformance(spec, *mark);
}
