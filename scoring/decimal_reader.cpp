#include "decimal_reader.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace scoring_detail {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// White space as the C locale's isspace knows it.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* SkipDigits(const char* p) {
  while (IsDigit(*p)) ++p;
  return p;
}

// The exact powers of ten that a double holds.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A number of at most 15 digits and no exponent, such as every mark is: its digits make a
// whole number that a double holds exactly, and one division by an exact power of ten rounds
// it correctly, to the double that strtod gives. False for any other number.
bool ReadShortDecimal(const char* start, const char* end, double* value) {
  std::uint64_t digits = 0;
  int count = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char* p = start; p < end; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    if (!IsDigit(*p) || ++count > 15) return false;
    digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    if (inFraction) ++fractionDigits;
  }
  *value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
  return true;
}

}  // namespace

double ReadLeadingDecimal(const char* text) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  const char* const start = p;
  p = SkipDigits(p);
  bool anyDigit = p != start;
  if (*p == '.') {
    const char* const fraction = p + 1;
    p = SkipDigits(fraction);
    anyDigit = anyDigit || p != fraction;
  }
  if (!anyDigit) return 0.0;
  if (*p == 'e' || *p == 'E') {
    const char* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) p = SkipDigits(exponent);
  }

  double magnitude = 0.0;
  if (ReadShortDecimal(start, p, &magnitude)) return negative ? -magnitude : magnitude;
  const auto [end, error] = std::from_chars(start, p, magnitude, std::chars_format::general);
  if (error != std::errc() || end != p) {
    // Past the range of a double: strtod gives the infinity or the zero that atof gives.
    const std::string number(start, p);
    magnitude = std::strtod(number.c_str(), nullptr);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace scoring_detail
