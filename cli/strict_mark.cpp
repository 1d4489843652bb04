/*
 * Turns the text of one cell into points, taking a mark only when its whole text has an accepted
 * form. ScoreMarkStrictly trims the cell, and FormProblem walks it with a Scanner, checking the
 * form against the kind of event. When the form fails, Diagnose goes over the text again to pick
 * the message. A text that passes is copied into a terminated buffer and read afresh by
 * ReadNarrowPerformanceText, so the numbers gathered while scanning serve just the range checks.
 */
#include "strict_mark.h"

#include <array>

#include "scoring/edition_marks.h"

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
  // Digits, then "." and digits; *whole gets the value of the digits before the point.
  bool Number(bool* hasPoint, long* whole) {
    const std::size_t start = i;
    *whole = 0;
    while (!AtEnd() && IsDigit(s[i])) {
      // Stops growing at seven digits, so a long run of digits cannot overflow; the callers just
      // compare the value with 60 or 12, which the cut does not affect.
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
    // Digits on either side of the point are enough: "5." and ".5" pass, "." alone does not.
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
    // A point or colon does not end a number but a blank does: "7.45 7.50" counts as two, "1:2:3"
    // as one.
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

// Checks the form of a mark; null when it is one of the accepted forms, else the problem.
const char* FormProblem(const EventSpec& spec, std::string_view s) {
  Scanner scan{s};
  bool hasPoint = false;
  long whole = 0;
  if (!scan.Number(&hasPoint, &whole)) return Diagnose(s);
  if (scan.AtEnd()) return nullptr;
  if (IsHandTimeMark(s, scan.i)) {
    return spec.kind == Track ? nullptr : "a hand time in a jump or throw";
  }
  if (scan.Take(':')) {
    if (spec.kind != Track) return "minutes and seconds in a jump or throw";
    long seconds = 0;
    // hasPoint still describes the minutes here, so "1.5:30" is refused before the second call
    // overwrites it.
    if (hasPoint || !scan.Number(&hasPoint, &seconds)) return Diagnose(s);
    if (!scan.AtEnd() && !IsHandTimeMark(s, scan.i)) return Diagnose(s);
    if (seconds >= 60) return "seconds of 60 or more";
    return nullptr;
  }
  if (scan.Take('\'')) {
    if (spec.kind != Field) return "feet and inches in a timed event";
    if (hasPoint) return Diagnose(s);
    while (!scan.AtEnd() && IsBlank(s[scan.i])) ++scan.i;
    if (scan.AtEnd()) return nullptr;
    long inches = 0;
    if (!scan.Number(&hasPoint, &inches)) return Diagnose(s);
    // Inches may end in nothing, one double quote or two single ones: 20' 6, 20' 6" and 20' 6''
    // pass, while a lone single quote is refused.
    if (!scan.Take('"') && scan.Take('\'') && !scan.Take('\'')) return Diagnose(s);
    if (!scan.AtEnd()) return Diagnose(s);
    if (inches >= 12) return "inches of 12 or more";
    return nullptr;
  }
  return Diagnose(s);
}

}  // namespace

MarkScore ScoreMarkStrictly(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  const std::string_view mark = Trimmed(cell);
  if (mark.empty()) return {MarkStatus::Empty, 0, nullptr};
  if (mark.size() > kLongestMark) return {MarkStatus::Unreadable, 0, "not a mark"};
  if (const char* problem = FormProblem(spec, mark)) {
    return {MarkStatus::Unreadable, 0, problem};
  }
  // The form is plain ASCII, the same bytes in the ANSI code page.
  std::array<char, kLongestMark + 1> narrow;
  // copy adds no terminator; the length check above leaves room for one, at index 64 at most.
  mark.copy(narrow.data(), mark.size());
  narrow[mark.size()] = '\0';
  const PerformanceReading reading = ReadNarrowPerformanceText(narrow.data());
  return {MarkStatus::Scored,
          PointsFromPerformance(spec, StandardPerformance(edition, spec, reading)), nullptr};
}
