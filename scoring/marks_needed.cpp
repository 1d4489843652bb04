// The mark needed for a number of points, at the resolution results are measured in.
#include <cmath>
#include <limits>

#include "edition_marks.h"
#include "number_text.h"
#include "units.h"

using scoring_detail::AppendNumber;
using scoring_detail::StandardUnitsPerInch;
using scoring_detail::StandardUnitsPerMetre;

namespace {

// Marks are counted in steps of the resolution: hundredths of a second, centimetres (a
// hundredth of a metre), or quarter inches.
constexpr std::int64_t kMaxSteps = std::numeric_limits<std::int32_t>::max();
constexpr double kQuarterInch = 0.25;
constexpr double kSlack = 1e-9;  // for the first guess only; the scored candidates decide
// The first guess is off by a step at most; the bound only keeps a plateau of saturated
// points from being walked step by step.
constexpr int kMaxMoves = 64;

double StepInStandardUnits(const Edition& edition, const EventSpec& spec) {
  if (spec.kind == Track) return 0.01;
  if (edition.units == MarkUnits::Metric) return 0.01 * StandardUnitsPerMetre(spec.unit);
  return kQuarterInch * StandardUnitsPerInch(spec.unit);
}

// "%2d'%2d\"+", with ".25", ".5" or ".75" after the inches.
std::string FormatQuarterInches(std::int32_t steps) {
  constexpr int kQuartersPerFoot = 48;
  const int feet = steps / kQuartersPerFoot;
  const int quarters = steps % kQuartersPerFoot;
  constexpr const char* kFractions[] = {"", ".25", ".5", ".75"};
  std::string text;
  AppendNumber(text, feet, 2);
  text += '\'';
  AppendNumber(text, quarters / 4, 2);
  text += kFractions[quarters % 4];
  text += "\"+";
  return text;
}

// "%d.%02d+" in hundredths, after "%d:" from a minute on in a Track row.
std::string FormatSteps(const Edition& edition, const EventSpec& spec, std::int32_t steps) {
  if (spec.kind == Field && edition.units == MarkUnits::US) return FormatQuarterInches(steps);
  constexpr int kMinute = 6000;
  const bool minutes = spec.kind == Track && steps >= kMinute;
  std::string text;
  if (minutes) {
    AppendNumber(text, steps / kMinute);
    text += ':';
    AppendNumber(text, steps / 100 % 60, 2, '0');
  } else {
    AppendNumber(text, steps / 100);
  }
  text += '.';
  AppendNumber(text, steps % 100, 2, '0');
  text += '+';
  return text;
}

// What the mark of so many steps earns when its text is typed back.
std::int32_t StepsPoints(const Edition& edition, const EventSpec& spec, std::int64_t steps) {
  const std::string text = FormatSteps(edition, spec, static_cast<std::int32_t>(steps));
  return PointsForMark(edition, spec, text).value_or(0);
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
    return FormatSteps(edition, spec, static_cast<std::int32_t>(k));
  }
  // Points are whole: at least 0.8 points is at least 1. The inverse formula on the whole
  // number gives the first guess, the scored candidates around it the answer.
  points = std::ceil(points);
  const double x = std::pow(points / spec.a, 1.0 / spec.c);
  const double v = spec.kind == Track ? spec.b - x : spec.b + x;
  const std::int64_t k = spec.kind == Track ? SlowestTime(edition, spec, points, v / step)
                                            : ShortestMark(edition, spec, points, v / step);
  return FormatSteps(edition, spec, static_cast<std::int32_t>(k));
}
