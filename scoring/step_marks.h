// Marks needed counted in steps of the resolution results are measured in: hundredths of a
// second, centimetres, or quarter inches.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/edition.h"

namespace scoring_detail {

// The text of a mark of so many steps (0 to the 32-bit bound) in an edition that shows marks
// at the measured resolution: "10.40+", "2:32.77+", "7.45+", "26' 9.25\"+".
std::string StepsText(const Edition& edition, const EventSpec& spec, std::int32_t steps);

// The performance, in the unit of B, that StepsText's text reads as when typed back, worked
// out from the steps without writing the text.
double StepsPerformance(const Edition& edition, const EventSpec& spec, std::int32_t steps);

}  // namespace scoring_detail
