// The leading decimal number of a narrow text, read as the platform's atof reads it.
#pragma once

#include <cstdint>
#include <string_view>

namespace scoring_detail {

// Skips white space, then reads an optional sign, digits with an optional ".", and an
// optional exponent; stops at the first character that does not fit. 0 when no digit comes
// first. No hexadecimal, "inf" or "nan" forms: a cell text is only ever a decimal. A number
// too large for a double reads as an infinity.
double ReadLeadingDecimal(const char* text);

// A number that is only digits with an optional "." (and at least one digit), read as
// ReadLeadingDecimal reads it.
double ReadUnsignedDecimal(std::string_view number);

// Up to this many digits make a whole number that a double holds exactly.
inline constexpr int kExactDigits = 15;

// A number of at most kExactDigits digits, given as the whole number its digits make and how
// many of them follow the point, read as ReadUnsignedDecimal reads it: one division by an
// exact power of ten rounds the exact whole number correctly, to the double strtod gives.
inline constexpr double kPowersOfTen[kExactDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline double ExactDecimal(std::uint64_t digits, int fractionDigits) {
  const auto whole = static_cast<double>(digits);
  return fractionDigits == 0 ? whole : whole / kPowersOfTen[fractionDigits];
}

}  // namespace scoring_detail
