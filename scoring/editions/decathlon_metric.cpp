// The decathlon in metric units: the program tenscore-metric.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kDecathlon, MarkUnits::Metric);
constexpr auto kRows = RowsOf(disciplines::kDecathlon, kTexts);

}  // namespace

constinit const Edition kDecathlonMetricEdition =
    EditionOf(disciplines::kDecathlon, MarkUnits::Metric, kMeasuredSheet, kTexts, kRows);
