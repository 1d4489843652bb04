// The heptathlon in US units: the program heptathlon.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kHeptathlon, MarkUnits::US);
constexpr auto kRows = RowsOf(disciplines::kHeptathlon, kTexts);

}  // namespace

constinit const Edition kHeptathlonEdition =
    EditionOf(disciplines::kHeptathlon, MarkUnits::US, kClassicSheet, kTexts, kRows);
