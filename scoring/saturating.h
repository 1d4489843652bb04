// Conversions of doubles to 32-bit whole numbers that are defined for every double: values
// past the range go to the nearest bound, NaN to 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace scoring_detail {

inline std::int32_t SaturatingTrunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

inline std::int32_t SaturatingFloor(double x) {
  return SaturatingTrunc(std::floor(x));
}

}  // namespace scoring_detail
