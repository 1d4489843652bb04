#include "decimal_reader.h"

#include <charconv>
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
  const auto [end, error] = std::from_chars(start, p, magnitude, std::chars_format::general);
  if (error != std::errc() || end != p) {
    // Past the range of a double: strtod gives the infinity or the zero that atof gives.
    const std::string number(start, p);
    magnitude = std::strtod(number.c_str(), nullptr);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace scoring_detail
