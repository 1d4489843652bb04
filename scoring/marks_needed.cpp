// The mark needed for a number of points, at the resolution results are measured in.
#include <cmath>
#include <limits>

#include "decimal_reader.h"
#include "edition_marks.h"
#include "number_text.h"
#include "step_marks.h"
#include "units.h"

using scoring_detail::EndText;
using scoring_detail::ExactDecimal;
using scoring_detail::kShortTextRoom;
using scoring_detail::StandardUnitsPerInch;
using scoring_detail::StandardUnitsPerMetre;
using scoring_detail::StepsPerformance;
using scoring_detail::StepsText;
using scoring_detail::WriteNumber;
using scoring_detail::WriteText;

namespace {

// Marks are counted in steps of the resolution: hundredths of a second, centimetres (a
// hundredth of a metre), or quarter inches.
constexpr std::int64_t kMaxSteps = std::numeric_limits<std::int32_t>::max();
constexpr double kQuarterInch = 0.25;
constexpr double kSlack = 1e-9;  // for the first guess only; the scored candidates decide
// The first guess is off by a step at most; the bound only keeps a plateau of saturated
// points from being walked step by step.
constexpr int kMaxMoves = 64;
// A first guess this far inside a step, of at most so many steps and points, is the answer
// the scored candidates give: the marks on either side of it earn points so far from those
// asked for (a millionth of a step's worth, where a rounding of the formulas moves them by
// some 1e-15 of their value) that they fall on the side the exact formula puts them.
constexpr double kSureFraction = 1e-6;
constexpr double kMostSureSteps = 1e6;
constexpr double kMostSurePoints = 1e5;

double StepInStandardUnits(const Edition& edition, const EventSpec& spec) {
  if (spec.kind == Track) return 0.01;
  if (edition.units == MarkUnits::Metric) return 0.01 * StandardUnitsPerMetre(spec.unit);
  return kQuarterInch * StandardUnitsPerInch(spec.unit);
}

constexpr int kQuartersPerFoot = 48;
constexpr int kHundredthsPerMinute = 6000;

bool InQuarterInches(const Edition& edition, const EventSpec& spec) {
  return spec.kind == Field && edition.units == MarkUnits::US;
}

// "%2d'%2d\"+", with ".25", ".5" or ".75" after the inches.
std::string FormatQuarterInches(std::int32_t steps) {
  const int feet = steps / kQuartersPerFoot;
  const int quarters = steps % kQuartersPerFoot;
  constexpr const char* kFractions[] = {"", ".25", ".5", ".75"};
  // "9999999'11.75\"+" at most, but for the last 5 % of the 32-bit range.
  constexpr int kLongFeet = 10000000;
  std::string text(kShortTextRoom, ' ');
  if (feet >= kLongFeet) text += ' ';
  char* end = WriteNumber(text.data(), feet, 2);
  *end++ = '\'';
  end = WriteNumber(end, quarters / 4, 2);
  end = WriteText(end, kFractions[quarters % 4]);
  *end++ = '"';
  *end++ = '+';
  EndText(text, end);
  return text;
}

// "%d.%02d+" in hundredths, after "%d:" from a minute on in a Track row.
std::string FormatHundredths(EventKind kind, std::int32_t steps) {
  std::string text(kShortTextRoom, ' ');  // "357913:47.64+", "21474836.47+" at most
  char* end = text.data();
  if (kind == Track && steps >= kHundredthsPerMinute) {
    end = WriteNumber(end, steps / kHundredthsPerMinute);
    *end++ = ':';
    end = WriteNumber(end, steps / 100 % 60, 2, '0');
  } else {
    end = WriteNumber(end, steps / 100);
  }
  *end++ = '.';
  end = WriteNumber(end, steps % 100, 2, '0');
  *end++ = '+';
  EndText(text, end);
  return text;
}

}  // namespace

namespace scoring_detail {

std::string StepsText(const Edition& edition, const EventSpec& spec, std::int32_t steps) {
  return InQuarterInches(edition, spec) ? FormatQuarterInches(steps)
                                        : FormatHundredths(spec.kind, steps);
}

// The numbers of the text, read as the cell reader reads them: each is its digits divided by
// the power of ten of its decimals, the large unit's number times 60 or 12 plus the small's.
double StepsPerformance(const Edition& edition, const EventSpec& spec, std::int32_t steps) {
  PerformanceReading reading{0.0, PerformanceForm::Plain, true, false};
  if (InQuarterInches(edition, spec)) {
    const int feet = steps / kQuartersPerFoot;
    const int quarters = steps % kQuartersPerFoot;
    const int inches = quarters / 4;
    // "9", "9.25", "9.5" and "9.75" inches.
    double inchValue = inches;
    switch (quarters % 4) {
      case 1:
        inchValue = ExactDecimal(static_cast<std::uint64_t>(inches) * 100 + 25, 2);
        break;
      case 2:
        inchValue = ExactDecimal(static_cast<std::uint64_t>(inches) * 10 + 5, 1);
        break;
      case 3:
        inchValue = ExactDecimal(static_cast<std::uint64_t>(inches) * 100 + 75, 2);
        break;
    }
    reading.value = static_cast<double>(feet) * 12.0 + inchValue;
    reading.form = PerformanceForm::FeetInches;
  } else if (spec.kind == Track && steps >= kHundredthsPerMinute) {
    reading.value = static_cast<double>(steps / kHundredthsPerMinute) * 60.0 +
                    ExactDecimal(static_cast<std::uint64_t>(steps % kHundredthsPerMinute), 2);
    reading.form = PerformanceForm::MinutesSeconds;
  } else {
    reading.value = ExactDecimal(static_cast<std::uint64_t>(steps), 2);
  }
  return StandardPerformance(edition, spec, reading);
}

}  // namespace scoring_detail

namespace {

// What the mark of so many steps earns when its text is typed back.
std::int32_t StepsPoints(const Edition& edition, const EventSpec& spec, std::int64_t steps) {
  return PointsFromPerformance(spec,
                               StepsPerformance(edition, spec, static_cast<std::int32_t>(steps)));
}

// The steps that the scored candidates around a first guess of `guess` steps are sure to
// settle on, for a time (the most steps that earn the points) or a distance (the fewest); -1
// where they are not sure to.
std::int64_t SureSteps(EventKind kind, double points, double guess) {
  if (points > kMostSurePoints || !(guess >= 1.0 && guess <= kMostSureSteps)) return -1;
  const auto whole = static_cast<std::int64_t>(guess);  // its floor, as it is positive
  const double fraction = guess - static_cast<double>(whole);
  if (!(fraction > kSureFraction && fraction < 1.0 - kSureFraction)) return -1;
  return kind == Track ? whole : whole + 1;
}

std::int64_t ClampSteps(double steps) {
  if (!(steps > 0.0)) return 0;
  if (steps >= static_cast<double>(kMaxSteps)) return kMaxSteps;
  return static_cast<std::int64_t>(steps);
}

// A time: the most steps that still earn the points (points fall as the time grows).
std::int64_t SlowestTime(const Edition& edition, const EventSpec& spec, double points,
                         double guess) {
  std::int64_t k = ClampSteps(std::floor(guess + kSlack));
  for (int i = 0; i < kMaxMoves && k > 0 && StepsPoints(edition, spec, k) < points; ++i) --k;
  for (int i = 0; i < kMaxMoves && k < kMaxSteps && StepsPoints(edition, spec, k + 1) >= points;
       ++i) {
    ++k;
  }
  return k;
}

// A distance or height: the fewest steps that earn the points (points grow with the mark).
std::int64_t ShortestMark(const Edition& edition, const EventSpec& spec, double points,
                          double guess) {
  std::int64_t k = ClampSteps(std::ceil(guess - kSlack));
  for (int i = 0; i < kMaxMoves && k < kMaxSteps && StepsPoints(edition, spec, k) < points; ++i) {
    ++k;
  }
  for (int i = 0; i < kMaxMoves && k > 0 && StepsPoints(edition, spec, k - 1) >= points; ++i) --k;
  return k;
}

}  // namespace

std::string MarkNeeded(const Edition& edition, const EventSpec& spec, double points) {
  if (edition.markResolution == MarkResolution::Whole) {
    return FormatPerformance(spec.kind, PerformanceFromPoints(spec, points));
  }
  const double step = StepInStandardUnits(edition, spec);
  // Every mark earns 0 points or more: show the one at B.
  if (!(points > 0.0)) {
    const double atB = spec.b / step;
    const std::int64_t k =
        ClampSteps(spec.kind == Track ? std::floor(atB + kSlack) : std::ceil(atB - kSlack));
    return StepsText(edition, spec, static_cast<std::int32_t>(k));
  }
  // Points are whole: at least 0.8 points is at least 1. The inverse formula on the whole
  // number gives the first guess, the scored candidates around it the answer where the guess
  // is close to the end of a step.
  points = std::ceil(points);
  const double x = std::pow(points / spec.a, 1.0 / spec.c);
  const double v = spec.kind == Track ? spec.b - x : spec.b + x;
  const double guess = v / step;
  std::int64_t k = SureSteps(spec.kind, points, guess);
  if (k < 0) {
    k = spec.kind == Track ? SlowestTime(edition, spec, points, guess)
                           : ShortestMark(edition, spec, points, guess);
  }
  return StepsText(edition, spec, static_cast<std::int32_t>(k));
}
