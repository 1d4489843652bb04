// The scoring formula of the tables for combined events and its inverse.
#include <cmath>

#include "row_calculations.h"
#include "saturating.h"
#include "units.h"

using scoring_detail::SaturatingFloor;
using scoring_detail::SaturatingTrunc;
using scoring_detail::StandardUnitsPerInch;

std::int32_t PointsFromPerformance(const EventSpec& spec, double performance) {
  const double d = spec.kind == Track ? spec.b - performance : performance - spec.b;
  // At or beyond B the tables give no points; pow would be handed a negative base.
  if (!(d > 0.0)) return 0;
  return SaturatingTrunc(spec.a * std::pow(d, spec.c));
}

std::int32_t PerformanceFromPoints(const EventSpec& spec, double points) {
  const double x = points > 0.0 ? std::pow(points / spec.a, 1.0 / spec.c) : 0.0;
  const double v = spec.kind == Track ? spec.b - x : spec.b + x;
  if (spec.kind == Track) return SaturatingFloor(v);
  return SaturatingFloor(v / StandardUnitsPerInch(spec.unit));
}
