// The heptathlon in metric units: the program heptathlon-metric.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kHeptathlon, MarkUnits::Metric);
constexpr auto kRows = RowsOf(disciplines::kHeptathlon, kTexts);

}  // namespace

constinit const Edition kHeptathlonMetricEdition =
    EditionOf(disciplines::kHeptathlon, MarkUnits::Metric, kMeasuredSheet, kTexts, kRows);
