// The men's indoor heptathlon in US units: the program indoor-heptathlon.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kIndoorHeptathlon, MarkUnits::US);
constexpr auto kRows = RowsOf(disciplines::kIndoorHeptathlon, kTexts);

}  // namespace

constinit const Edition kIndoorHeptathlonEdition =
    EditionOf(disciplines::kIndoorHeptathlon, MarkUnits::US, kMeasuredSheet, kTexts, kRows);
