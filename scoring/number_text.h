// Whole numbers written into narrow text, as printf's "%d", "%2d" and "%02d" write them.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>

namespace scoring_detail {

// Appends n in decimal, at least `width` characters: padded on the left with blanks, or with
// zeros after the sign when `pad` is '0'.
inline void AppendNumber(std::string& out, long long n, int width = 0, char pad = ' ') {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const std::size_t length = static_cast<std::size_t>(end - digits);
  const std::size_t padding = length < static_cast<std::size_t>(width) ? width - length : 0;
  const bool negative = n < 0;
  if (pad == '0' && negative) out.push_back('-');
  out.append(padding, pad);
  out.append(digits + (pad == '0' && negative ? 1 : 0), end);
}

}  // namespace scoring_detail
