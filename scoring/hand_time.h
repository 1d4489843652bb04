// The rounding of a hand time, shared by the readers of marks.
#pragma once

#include <cstdint>

namespace scoring_detail {

// A hand time of so many millionths of a second, rounded up to the tenth and then corrected by
// so many hundredths: the double nearest to the corrected hundredths, as if they had been
// typed.
inline double HandTimeFromMillionths(std::int64_t millionths, std::int32_t correctionHundredths) {
  const std::int64_t tenths = millionths / 100000 + (millionths % 100000 > 0 ? 1 : 0);
  return static_cast<double>(tenths * 10 + correctionHundredths) / 100.0;
}

}  // namespace scoring_detail
