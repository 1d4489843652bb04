#include "scoring/strict_mark.h"

#include "scoring/decimal_reader.h"
#include "scoring/edition_marks.h"

using scoring_detail::ReadUnsignedDecimal;

namespace {

constexpr std::size_t kLongestMark = 64;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A cursor over the mark's text.
struct Scanner {
  std::string_view s;
  std::size_t i = 0;

  bool AtEnd() const { return i == s.size(); }
  bool Take(char c) {
    if (AtEnd() || s[i] != c) return false;
    ++i;
    return true;
  }
  // Digits, then "." and digits, as *number; *whole gets the value of the digits before the
  // point.
  bool Number(std::string_view* number, bool* hasPoint, long* whole) {
    const std::size_t start = i;
    *whole = 0;
    while (!AtEnd() && IsDigit(s[i])) {
      if (*whole < 1000000) *whole = *whole * 10 + (s[i] - '0');
      ++i;
    }
    std::size_t digits = i - start;
    *hasPoint = Take('.');
    if (*hasPoint) {
      const std::size_t fraction = i;
      while (!AtEnd() && IsDigit(s[i])) ++i;
      digits += i - fraction;
    }
    *number = s.substr(start, i - start);
    return digits > 0;
  }
};

// Why a text that is not in one of the accepted forms cannot be read.
const char* Diagnose(std::string_view s) {
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == ',' && IsDigit(s[i - 1]) && IsDigit(s[i + 1])) {
      return "a comma for the decimal point";
    }
  }
  bool digitSeen = false;
  for (const char c : s) {
    if (IsDigit(c)) digitSeen = true;
    if (digitSeen && IsLetter(c)) return "a unit or letters after the mark";
  }
  int numbers = 0;
  bool inNumber = false;
  for (const char c : s) {
    const bool separator = IsBlank(c) || c == ';' || c == '/' || c == '|' || c == '&';
    if (!inNumber && IsDigit(c)) ++numbers;
    if (IsDigit(c)) inNumber = true;
    if (separator) inNumber = false;
  }
  if (numbers >= 2 && s.find_first_of(" \t;/|&") != std::string_view::npos) {
    return "two marks in one cell";
  }
  return "not a mark";
}

// The "h" of a hand time, as the last character.
bool IsHandTimeMark(std::string_view s, std::size_t at) {
  return at + 1 == s.size() && s[at] == 'h';
}

// Reads a mark in one of the accepted forms as the score sheet reads its text: the numbers of
// the two-part forms are joined as 60 seconds to the minute and 12 inches to the foot. Null
// when it is in one of them, else the problem.
const char* ReadForm(const EventSpec& spec, std::string_view s, PerformanceReading* reading) {
  Scanner scan{s};
  std::string_view first;
  bool hasPoint = false;
  long whole = 0;
  if (!scan.Number(&first, &hasPoint, &whole)) return Diagnose(s);
  *reading = {ReadUnsignedDecimal(first), PerformanceForm::Plain, true, false};
  if (scan.AtEnd()) return nullptr;
  if (IsHandTimeMark(s, scan.i)) {
    reading->handTime = true;
    return spec.kind == Track ? nullptr : "a hand time in a jump or throw";
  }
  if (scan.Take(':')) {
    if (spec.kind != Track) return "minutes and seconds in a jump or throw";
    std::string_view second;
    long seconds = 0;
    if (hasPoint || !scan.Number(&second, &hasPoint, &seconds)) return Diagnose(s);
    reading->handTime = IsHandTimeMark(s, scan.i);
    if (!scan.AtEnd() && !reading->handTime) return Diagnose(s);
    if (seconds >= 60) return "seconds of 60 or more";
    reading->value = reading->value * 60.0 + ReadUnsignedDecimal(second);
    reading->form = PerformanceForm::MinutesSeconds;
    return nullptr;
  }
  if (scan.Take('\'')) {
    if (spec.kind != Field) return "feet and inches in a timed event";
    if (hasPoint) return Diagnose(s);
    reading->value *= 12.0;
    reading->form = PerformanceForm::FeetInches;
    while (!scan.AtEnd() && IsBlank(s[scan.i])) ++scan.i;
    if (scan.AtEnd()) return nullptr;
    std::string_view inchText;
    long inches = 0;
    if (!scan.Number(&inchText, &hasPoint, &inches)) return Diagnose(s);
    if (!scan.Take('"') && scan.Take('\'') && !scan.Take('\'')) return Diagnose(s);
    if (!scan.AtEnd()) return Diagnose(s);
    if (inches >= 12) return "inches of 12 or more";
    reading->value += ReadUnsignedDecimal(inchText);
    return nullptr;
  }
  return Diagnose(s);
}

}  // namespace

MarkScore ScoreMarkStrictly(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  const std::string_view mark = Trimmed(cell);
  if (mark.empty()) return {MarkStatus::Empty, 0, nullptr};
  if (mark.size() > kLongestMark) return {MarkStatus::Unreadable, 0, "not a mark"};
  PerformanceReading reading;
  if (const char* problem = ReadForm(spec, mark, &reading)) {
    return {MarkStatus::Unreadable, 0, problem};
  }
  return {MarkStatus::Scored,
          PointsFromPerformance(spec, StandardPerformance(edition, spec, reading)), nullptr};
}
