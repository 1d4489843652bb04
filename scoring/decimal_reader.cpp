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

// Digits of a number counted as they are skipped: while there are at most kExactDigits of
// them they make a whole number that a double holds exactly.
struct DigitRun {
  std::uint64_t value = 0;
  int count = 0;
};

const char* SkipDigits(const char* p, const char* end, DigitRun* run, int* fractionDigits) {
  for (; p != end && IsDigit(*p); ++p) {
    if (++run->count <= kExactDigits)
      run->value = run->value * 10 + static_cast<std::uint64_t>(*p - '0');
    if (fractionDigits != nullptr) ++*fractionDigits;
  }
  return p;
}

// A number of more than 15 digits or with an exponent, from start up to end.
double ReadLongDecimal(const char* start, const char* end) {
  double magnitude = 0.0;
  const auto [stop, error] = std::from_chars(start, end, magnitude, std::chars_format::general);
  if (error != std::errc() || stop != end) {
    // Past the range of a double: strtod gives the infinity or the zero that atof gives.
    const std::string number(start, end);
    magnitude = std::strtod(number.c_str(), nullptr);
  }
  return magnitude;
}

}  // namespace

double ReadUnsignedDecimal(std::string_view number) {
  DigitRun digits;
  int fractionDigits = 0;
  const char* const end = number.data() + number.size();
  const char* p = SkipDigits(number.data(), end, &digits, nullptr);
  if (p != end) SkipDigits(p + 1, end, &digits, &fractionDigits);
  if (digits.count <= kExactDigits) return ExactDecimal(digits.value, fractionDigits);
  return ReadLongDecimal(number.data(), end);
}

double ReadLeadingDecimal(const char* text) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  const char* const start = p;
  p = SkipDigits(p);
  if (*p == '.') p = SkipDigits(p + 1);
  const std::size_t length = static_cast<std::size_t>(p - start);
  if (length == 0 || (length == 1 && *start == '.')) return 0.0;
  double magnitude = 0.0;
  const char* exponent = p + (*p == 'e' || *p == 'E' ? 1 : 0);
  if (exponent == p) {
    magnitude = ReadUnsignedDecimal(std::string_view(start, length));
  } else {
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) p = SkipDigits(exponent);
    magnitude = ReadLongDecimal(start, p);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace scoring_detail
