// The decathlon in US units: the program tenscore.
#include "scoring/disciplines.h"

namespace {

constexpr auto kTexts = TextsOf(disciplines::kDecathlon, MarkUnits::US);
constexpr auto kRows = RowsOf(disciplines::kDecathlon, kTexts);

}  // namespace

constinit const Edition kDecathlonEdition =
    EditionOf(disciplines::kDecathlon, MarkUnits::US, kClassicSheet, kTexts, kRows);
