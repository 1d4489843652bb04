#include "scoring/strict_mark.h"

#include <cstdint>

#include "scoring/decimal_reader.h"
#include "scoring/edition_marks.h"
#include "scoring/hand_time.h"

using scoring_detail::ExactDecimal;
using scoring_detail::HandTimeFromMillionths;
using scoring_detail::kExactDigits;
using scoring_detail::kPowersOfTen;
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

// A number as the scanner reads it.
struct NumberRead {
  double value = 0.0;  // as ReadUnsignedDecimal reads it
  // The whole number its digits make while there are at most kExactDigits of them, and how
  // many of them follow the point.
  std::uint64_t digits = 0;
  int count = 0;
  int fractionDigits = 0;
  long whole = 0;  // the value of the digits before the point, counted up to a million
  bool hasPoint = false;
};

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
  // Digits, then "." and digits, read in one pass; false when there is no digit.
  bool Number(NumberRead* number) {
    const std::size_t start = i;
    NumberRead read;
    const auto takeDigit = [&] {
      if (++read.count <= kExactDigits) {
        read.digits = read.digits * 10 + static_cast<std::uint64_t>(s[i] - '0');
      }
      ++i;
    };
    while (!AtEnd() && IsDigit(s[i])) {
      if (read.whole < 1000000) read.whole = read.whole * 10 + (s[i] - '0');
      takeDigit();
    }
    const int wholeDigits = read.count;
    read.hasPoint = Take('.');
    if (read.hasPoint) {
      while (!AtEnd() && IsDigit(s[i])) takeDigit();
    }
    read.fractionDigits = read.count - wholeDigits;
    read.value = read.count <= kExactDigits ? ExactDecimal(read.digits, read.fractionDigits)
                                            : ReadUnsignedDecimal(s.substr(start, i - start));
    *number = read;
    return read.count > 0;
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

constexpr std::int64_t kMillionthsPerMinute = 60'000'000;
// Hand times are rounded in whole millionths of a second below 1e9 s.
constexpr std::int64_t kMostMillionths = 1'000'000'000'000'000;

// The millionths of a second that `number` seconds are exactly, where it has at most six
// decimals and its digits make a whole number: -1 where it is none such.
std::int64_t ExactMillionths(const NumberRead& number) {
  if (number.count > kExactDigits || number.fractionDigits > 6) return -1;
  const auto scale = static_cast<std::int64_t>(kPowersOfTen[6 - number.fractionDigits]);
  const auto digits = static_cast<std::int64_t>(number.digits);
  return digits < kMostMillionths / scale ? digits * scale : -1;
}

// Reads a mark in one of the accepted forms as the score sheet reads its text: the numbers of
// the two-part forms are joined as 60 seconds to the minute and 12 inches to the foot. Null
// when it is in one of them, else the problem. A hand time whose digits give its millionths
// of a second exactly, below 1e9 s, gets them in *millionths, as the rounding of the value
// read would give them (it is within a quarter of a millionth); else *millionths is -1.
const char* ReadForm(const EventSpec& spec, std::string_view s, PerformanceReading* reading,
                     std::int64_t* millionths) {
  Scanner scan{s};
  NumberRead first;
  *millionths = -1;
  if (!scan.Number(&first)) return Diagnose(s);
  *reading = {first.value, PerformanceForm::Plain, true, false};
  if (scan.AtEnd()) return nullptr;
  if (IsHandTimeMark(s, scan.i)) {
    reading->handTime = true;
    if (spec.kind != Track) return "a hand time in a jump or throw";
    *millionths = ExactMillionths(first);
    return nullptr;
  }
  if (scan.Take(':')) {
    if (spec.kind != Track) return "minutes and seconds in a jump or throw";
    NumberRead second;
    if (first.hasPoint || !scan.Number(&second)) return Diagnose(s);
    reading->handTime = IsHandTimeMark(s, scan.i);
    if (!scan.AtEnd() && !reading->handTime) return Diagnose(s);
    if (second.whole >= 60) return "seconds of 60 or more";
    reading->value = reading->value * 60.0 + second.value;
    reading->form = PerformanceForm::MinutesSeconds;
    if (reading->handTime) {
      const std::int64_t secondPart = ExactMillionths(second);
      const auto minutes = static_cast<std::int64_t>(first.digits);
      if (first.count <= kExactDigits && secondPart >= 0 &&
          minutes < kMostMillionths / kMillionthsPerMinute) {
        const std::int64_t total = minutes * kMillionthsPerMinute + secondPart;
        if (total < kMostMillionths) *millionths = total;
      }
    }
    return nullptr;
  }
  if (scan.Take('\'')) {
    if (spec.kind != Field) return "feet and inches in a timed event";
    if (first.hasPoint) return Diagnose(s);
    reading->value *= 12.0;
    reading->form = PerformanceForm::FeetInches;
    while (!scan.AtEnd() && IsBlank(s[scan.i])) ++scan.i;
    if (scan.AtEnd()) return nullptr;
    NumberRead inches;
    if (!scan.Number(&inches)) return Diagnose(s);
    if (!scan.Take('"') && scan.Take('\'') && !scan.Take('\'')) return Diagnose(s);
    if (!scan.AtEnd()) return Diagnose(s);
    if (inches.whole >= 12) return "inches of 12 or more";
    reading->value += inches.value;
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
  std::int64_t millionths = -1;
  if (const char* problem = ReadForm(spec, mark, &reading, &millionths)) {
    return {MarkStatus::Unreadable, 0, problem};
  }
  const double performance = millionths >= 0
                                 ? HandTimeFromMillionths(millionths, spec.handTimeHundredths)
                                 : StandardPerformance(edition, spec, reading);
  return {MarkStatus::Scored, PointsFromPerformance(spec, performance), nullptr};
}
