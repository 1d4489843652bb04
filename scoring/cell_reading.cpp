// Reading numbers and performances from cell texts.
#include <string>

#include "decimal_reader.h"
#include "row_calculations.h"

using scoring_detail::ReadLeadingDecimal;

namespace {

// What one pass over a text finds: its first separators, whether it holds a digit, and its
// last character before any trailing blanks.
struct TextShape {
  const char* firstColon = nullptr;
  const char* firstApostrophe = nullptr;
  bool hasDigit = false;
  char last = '\0';
};

TextShape ShapeOf(const char* t) {
  TextShape shape;
  for (const char* p = t; *p != '\0'; ++p) {
    const char c = *p;
    if (c == ':' && shape.firstColon == nullptr) shape.firstColon = p;
    if (c == '\'' && shape.firstApostrophe == nullptr) shape.firstApostrophe = p;
    if (c >= '0' && c <= '9') shape.hasDigit = true;
    if (c != ' ' && c != '\t') shape.last = c;
  }
  return shape;
}

// The number before a separator, after any separators that open the text, and the number
// right after the first separator. Both keep their fractions.
double SplitValue(const char* t, const char* firstSeparator, double unitsPerLarge) {
  const char* large = t;
  while (*large == *firstSeparator) ++large;
  return ReadLeadingDecimal(large) * unitsPerLarge + ReadLeadingDecimal(firstSeparator + 1);
}

PerformanceReading ReadNarrow(const char* t) {
  const TextShape shape = ShapeOf(t);
  // A hand time ends in "h", blanks after it aside.
  const bool handTime = shape.hasDigit && (shape.last == 'h' || shape.last == 'H');
  if (shape.firstColon != nullptr && shape.firstApostrophe == nullptr) {
    return {SplitValue(t, shape.firstColon, 60.0), PerformanceForm::MinutesSeconds, shape.hasDigit,
            handTime};
  }
  if (shape.firstApostrophe != nullptr && shape.firstColon == nullptr) {
    return {SplitValue(t, shape.firstApostrophe, 12.0), PerformanceForm::FeetInches, shape.hasDigit,
            handTime};
  }
  return {ReadLeadingDecimal(t), PerformanceForm::Plain, shape.hasDigit, handTime};
}

}  // namespace

// The readers below work on a terminated copy: a cell's text is short, and held by the
// string's own buffer.
double ReadDecimal(std::string_view text) {
  return ReadLeadingDecimal(std::string(text).c_str());
}

PerformanceReading ReadPerformanceText(std::string_view text) {
  return ReadNarrow(std::string(text).c_str());
}

double ParsePerformance(std::string_view text) {
  return ReadPerformanceText(text).value;
}
