// The women's indoor pentathlon in metric units: the program pentathlon-metric.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kPentathlon, MarkUnits::Metric);
constexpr auto kRows = RowsOf(disciplines::kPentathlon, kTexts);

}  // namespace

constinit const Edition kPentathlonMetricEdition =
    EditionOf(disciplines::kPentathlon, MarkUnits::Metric, kMeasuredSheet, kTexts, kRows);
