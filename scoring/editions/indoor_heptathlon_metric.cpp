// The men's indoor heptathlon in metric units: the program indoor-heptathlon-metric.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kIndoorHeptathlon, MarkUnits::Metric);
constexpr auto kRows = RowsOf(disciplines::kIndoorHeptathlon, kTexts);

}  // namespace

constinit const Edition kIndoorHeptathlonMetricEdition =
    EditionOf(disciplines::kIndoorHeptathlon, MarkUnits::Metric, kMeasuredSheet, kTexts, kRows);
