// Reading numbers and performances from cell texts.
#include <cstring>

#include "decimal_reader.h"
#include "narrow_text.h"
#include "row_calculations.h"

using scoring_detail::NarrowText;
using scoring_detail::ReadLeadingDecimal;

namespace {

bool HasDigit(const char* t) {
  return std::strpbrk(t, "0123456789") != nullptr;
}

bool EndsInH(const char* t) {
  std::size_t end = std::strlen(t);
  while (end > 0 && (t[end - 1] == ' ' || t[end - 1] == '\t')) --end;
  return end > 0 && (t[end - 1] == 'h' || t[end - 1] == 'H');
}

// The number before a separator, after any separators that open the text, and the number
// right after the first separator. Both keep their fractions.
double SplitValue(const char* t, char separator, double unitsPerLarge) {
  const char* large = t;
  while (*large == separator) ++large;
  const char* small = std::strchr(t, separator) + 1;
  return ReadLeadingDecimal(large) * unitsPerLarge + ReadLeadingDecimal(small);
}

PerformanceReading ReadNarrow(const char* t) {
  const bool hasColon = std::strchr(t, ':') != nullptr;
  const bool hasApostrophe = std::strchr(t, '\'') != nullptr;
  const bool hasDigit = HasDigit(t);
  const bool handTime = hasDigit && EndsInH(t);
  if (hasColon && !hasApostrophe) {
    return {SplitValue(t, ':', 60.0), PerformanceForm::MinutesSeconds, hasDigit, handTime};
  }
  if (hasApostrophe && !hasColon) {
    return {SplitValue(t, '\'', 12.0), PerformanceForm::FeetInches, hasDigit, handTime};
  }
  return {ReadLeadingDecimal(t), PerformanceForm::Plain, hasDigit, handTime};
}

}  // namespace

double ReadDecimal(const char16_t* text) {
  return ReadLeadingDecimal(NarrowText(text).c_str());
}

double ReadDecimal(const std::u16string& text) {
  return ReadDecimal(text.c_str());
}

PerformanceReading ReadPerformanceText(const char16_t* text) {
  return ReadNarrow(NarrowText(text).c_str());
}

PerformanceReading ReadPerformanceText(const std::u16string& text) {
  return ReadPerformanceText(text.c_str());
}

PerformanceReading ReadNarrowPerformanceText(const char* narrowText) {
  return ReadNarrow(narrowText);
}

double ParsePerformance(const char16_t* text) {
  return ReadPerformanceText(text).value;
}

double ParsePerformance(const std::u16string& text) {
  return ParsePerformance(text.c_str());
}
