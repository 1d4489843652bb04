// The mark needed for a number of points, at the resolution results are measured in.
#include <cmath>
#include <limits>

#include "edition_marks.h"
#include "units.h"
#include "wide_format.h"

using scoring_detail::StandardUnitsPerInch;
using scoring_detail::StandardUnitsPerMetre;
using scoring_detail::WideFormat;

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

std::u16string FormatQuarterInches(std::int32_t steps) {
  constexpr int kQuartersPerFoot = 48;
  const int feet = steps / kQuartersPerFoot;
  const int quarters = steps % kQuartersPerFoot;
  const int inches = quarters / 4;
  constexpr const char16_t* kFormats[] = {u"%2d'%2d\"+", u"%2d'%2d.25\"+", u"%2d'%2d.5\"+",
                                          u"%2d'%2d.75\"+"};
  return WideFormat(kFormats[quarters % 4], feet, inches);
}

std::u16string FormatSteps(const Edition& edition, const EventSpec& spec, std::int32_t steps) {
  if (spec.kind == Track) {
    constexpr int kMinute = 6000;
    if (steps < kMinute) return WideFormat(u"%d.%02d+", steps / 100, steps % 100);
    return WideFormat(u"%d:%02d.%02d+", steps / kMinute, steps / 100 % 60, steps % 100);
  }
  if (edition.units == MarkUnits::Metric) {
    return WideFormat(u"%d.%02d+", steps / 100, steps % 100);
  }
  return FormatQuarterInches(steps);
}

// What the mark of so many steps earns when its text is typed back.
std::int32_t StepsPoints(const Edition& edition, const EventSpec& spec, std::int64_t steps) {
  const std::u16string text = FormatSteps(edition, spec, static_cast<std::int32_t>(steps));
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

std::u16string MarkNeeded(const Edition& edition, const EventSpec& spec, double points) {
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
