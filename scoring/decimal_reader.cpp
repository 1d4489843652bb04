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

// Digits of a number counted as they are skipped: while there are at most 15 of them they
// make a whole number that a double holds exactly.
struct DigitRun {
  std::uint64_t value = 0;
  int count = 0;
};

const char* SkipDigits(const char* p, DigitRun* run, int* fractionDigits) {
  for (; IsDigit(*p); ++p) {
    if (++run->count <= 15) run->value = run->value * 10 + static_cast<std::uint64_t>(*p - '0');
    if (fractionDigits != nullptr) ++*fractionDigits;
  }
  return p;
}

}  // namespace

double ReadLeadingDecimal(const char* text) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  const char* const start = p;
  DigitRun digits;
  int fractionDigits = 0;
  p = SkipDigits(p, &digits, nullptr);
  if (*p == '.') p = SkipDigits(p + 1, &digits, &fractionDigits);
  if (digits.count == 0) return 0.0;
  const bool hasExponent = *p == 'e' || *p == 'E';
  if (hasExponent) {
    const char* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) p = SkipDigits(exponent);
  }

  double magnitude = 0.0;
  if (digits.count <= 15 && !hasExponent) {
    // Such as every mark is: one division by an exact power of ten rounds the exact whole
    // number correctly, to the double that strtod gives.
    magnitude = static_cast<double>(digits.value) / kPowersOfTen[fractionDigits];
    return negative ? -magnitude : magnitude;
  }
  const auto [end, error] = std::from_chars(start, p, magnitude, std::chars_format::general);
  if (error != std::errc() || end != p) {
    // Past the range of a double: strtod gives the infinity or the zero that atof gives.
    const std::string number(start, p);
    magnitude = std::strtod(number.c_str(), nullptr);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace scoring_detail
