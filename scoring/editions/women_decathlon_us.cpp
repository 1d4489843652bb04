// The women's decathlon in US units: the program women-decathlon.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kWomenDecathlon, MarkUnits::US);
constexpr auto kRows = RowsOf(disciplines::kWomenDecathlon, kTexts);

}  // namespace

constinit const Edition kWomenDecathlonEdition =
    EditionOf(disciplines::kWomenDecathlon, MarkUnits::US, kMeasuredSheet, kTexts, kRows);
