// The score sheet's reading of marks and points, and its hints.
#include "sheet_mark.h"

#include <cstdint>
#include <string>

#include "decimal_reader.h"

using scoring_detail::ExactDecimal;
using scoring_detail::kExactDigits;
using scoring_detail::ReadUnsignedDecimal;

namespace {

// An echoed text is cut to this many characters, "..." after them.
constexpr std::size_t kLongestEcho = 16;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text as the strict reader takes it: the "+" of a mark needed goes, and a hand time's "h"
// is made the reader's lower-case "h" right after the number. *rewrite tells that the "h" has
// to be written anew (after `before`): the view returned is then the text before it.
std::string_view AsStrictMark(std::string_view typed, bool* rewrite) {
  std::string_view mark = Trimmed(typed);
  *rewrite = false;
  if (!mark.empty() && mark.back() == '+') mark = Trimmed(mark.substr(0, mark.size() - 1));
  if (!mark.empty() && (mark.back() == 'h' || mark.back() == 'H')) {
    const std::string_view before = Trimmed(mark.substr(0, mark.size() - 1));
    const bool inPlace = mark.back() == 'h' && before.size() + 1 == mark.size();
    if (!inPlace && !before.empty() && IsDigit(before.back())) {
      *rewrite = true;
      return before;
    }
  }
  return mark;
}

// The unit a plain number is read in: seconds, or decimal feet or metres by the edition.
const char* PlainUnit(const Edition& edition, const EventSpec& spec, std::string_view mark) {
  if (mark.find_first_of(":'h") != std::string_view::npos) return nullptr;
  if (spec.kind == Track) return "s";
  return edition.units == MarkUnits::Metric ? "m" : "ft";
}

// What the hint says after "text: ": why the text cannot be read, or the points of a mark
// that looks like a slip.
struct Verdict {
  MarkStatus status = MarkStatus::Empty;
  std::int32_t points = 0;
  const char* problem = nullptr;  // Unreadable: the reason
  const char* unit = nullptr;     // Scored: the unit of a plain number, if any
};

// Where the first `characters` characters of a UTF-8 text end: a character's continuation
// bytes stay with it.
std::size_t CharactersEnd(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size(); ++end) {
    const bool continuation = (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
    if (!continuation && count++ == characters) break;
  }
  return end;
}

// "text: reason", the text as typed (blanks around it aside), cut when long.
std::string HintText(std::string_view typed, const Verdict& verdict) {
  const std::string_view echo = Trimmed(typed);
  const std::size_t cut = CharactersEnd(echo, kLongestEcho);
  std::string hint(echo.substr(0, cut));
  if (cut < echo.size()) hint += "...";
  if (verdict.unit != nullptr) {
    hint += ' ';
    hint += verdict.unit;
  }
  hint += ": ";
  if (verdict.problem != nullptr) {
    hint += verdict.problem;
  } else {
    hint += std::to_string(verdict.points);
    hint += verdict.points == 1 ? " point" : " points";
  }
  return hint;
}

// The sheet's verdict on the strict reader's score of `mark`, the text typed as `typed`. Most
// marks are scored with nothing to tell, and get no text at all.
SheetMark Judged(const Edition& edition, const EventSpec& spec, std::string_view typed,
                 std::string_view mark) {
  const MarkScore score = ScoreMarkStrictly(edition, spec, mark);
  switch (score.status) {
    case MarkStatus::Empty:
      return {MarkStatus::Empty, 0, {}};
    case MarkStatus::Unreadable:
      return {score.status, 0, HintText(typed, {score.status, 0, score.problem, nullptr})};
    case MarkStatus::Scored:
      break;
  }
  if (score.points >= kFewestUnhintedPoints && score.points <= kMostUnhintedPoints) {
    return {MarkStatus::Scored, score.points, {}};
  }
  return {MarkStatus::Scored, score.points,
          HintText(typed, {score.status, score.points, nullptr, PlainUnit(edition, spec, mark)})};
}

// A hand time whose "h" is written anew after the number, `before`.
[[gnu::noinline]] SheetMark JudgedWithHandTime(const Edition& edition, const EventSpec& spec,
                                               std::string_view typed, std::string_view before) {
  std::string mark(before);
  mark += 'h';
  return Judged(edition, spec, typed, mark);
}

}  // namespace

SheetMark ReadSheetMark(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  bool rewrite = false;
  const std::string_view mark = AsStrictMark(cell, &rewrite);
  if (rewrite) return JudgedWithHandTime(edition, spec, cell, mark);
  return Judged(edition, spec, cell, mark);
}

SheetPoints ReadSheetPoints(std::string_view cell) {
  const std::string_view text = Trimmed(cell);
  if (text.empty()) return {MarkStatus::Empty, 0.0, {}};
  // A sign, digits with an optional point and fraction: at least one digit. The digits are
  // read as they are checked.
  const bool negative = text.front() == '-';
  const std::size_t start = negative || text.front() == '+' ? 1 : 0;
  std::uint64_t digits = 0;
  int count = 0;
  int fractionDigits = 0;
  bool point = false;
  bool number = true;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (++count <= kExactDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      number = false;
      break;
    }
  }
  if (!number || count == 0) {
    return {MarkStatus::Unreadable, 0.0,
            HintText(cell, {MarkStatus::Unreadable, 0, "not a number of points", nullptr})};
  }
  const double value = count <= kExactDigits ? ExactDecimal(digits, fractionDigits)
                                             : ReadUnsignedDecimal(text.substr(start));
  return {MarkStatus::Scored, negative ? -value : value, {}};
}

std::string MarkHint(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  return ReadSheetMark(edition, spec, cell).hint;
}

std::string PointsHint(std::string_view cell) {
  return ReadSheetPoints(cell).hint;
}
