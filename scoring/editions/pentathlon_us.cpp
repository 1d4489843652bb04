// The women's indoor pentathlon in US units: the program pentathlon.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kPentathlon, MarkUnits::US);
constexpr auto kRows = RowsOf(disciplines::kPentathlon, kTexts);

}  // namespace

constinit const Edition kPentathlonEdition =
    EditionOf(disciplines::kPentathlon, MarkUnits::US, kMeasuredSheet, kTexts, kRows);
