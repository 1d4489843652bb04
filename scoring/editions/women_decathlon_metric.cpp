// The women's decathlon in metric units: the program women-decathlon-metric.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kWomenDecathlon, MarkUnits::Metric);
constexpr auto kRows = RowsOf(disciplines::kWomenDecathlon, kTexts);

}  // namespace

constinit const Edition kWomenDecathlonMetricEdition =
    EditionOf(disciplines::kWomenDecathlon, MarkUnits::Metric, kMeasuredSheet, kTexts, kRows);
