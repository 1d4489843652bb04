// The score sheet's reading of marks and points, and its hints.
#include "sheet_mark.h"

#include <string>

#include "decimal_reader.h"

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

// The text as the strict reader takes it: the "+" of a mark needed goes, and a hand time's "h"
// is made the reader's lower-case "h" right after the number.
std::string AsStrictMark(std::string_view typed) {
  std::string_view mark = Trimmed(typed);
  if (!mark.empty() && mark.back() == '+') mark = Trimmed(mark.substr(0, mark.size() - 1));
  std::string text(mark);
  if (!text.empty() && (text.back() == 'h' || text.back() == 'H')) {
    std::string_view before = Trimmed(std::string_view(text).substr(0, text.size() - 1));
    if (!before.empty() && before.back() >= '0' && before.back() <= '9') {
      text = std::string(before) + 'h';
    }
  }
  return text;
}

// The unit a plain number is read in: seconds, or decimal feet or metres by the edition.
const char* PlainUnit(const Edition& edition, const EventSpec& spec, std::string_view mark) {
  if (mark.find_first_of(":'h") != std::string_view::npos) return nullptr;
  if (spec.kind == Track) return "s";
  return edition.units == MarkUnits::Metric ? "m" : "ft";
}

struct Verdict {
  MarkStatus status = MarkStatus::Empty;
  std::int32_t points = 0;
  std::string reason;  // after "text: "; empty for no hint
  const char* unit = nullptr;
};

Verdict Judge(const Edition& edition, const EventSpec& spec, std::string_view typed) {
  const std::string mark = AsStrictMark(typed);
  const MarkScore score = ScoreMarkStrictly(edition, spec, mark);
  Verdict verdict{score.status, score.points, {}, nullptr};
  if (score.status == MarkStatus::Unreadable) {
    verdict.reason = score.problem;
  } else if (score.status == MarkStatus::Scored &&
             (score.points < kFewestUnhintedPoints || score.points > kMostUnhintedPoints)) {
    verdict.reason = std::to_string(score.points) + (score.points == 1 ? " point" : " points");
    verdict.unit = PlainUnit(edition, spec, mark);
  }
  return verdict;
}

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
  std::string hint;
  if (verdict.reason.empty()) return hint;
  const std::string_view echo = Trimmed(typed);
  const std::size_t cut = CharactersEnd(echo, kLongestEcho);
  hint.assign(echo.substr(0, cut));
  if (cut < echo.size()) hint += "...";
  if (verdict.unit != nullptr) {
    hint += ' ';
    hint += verdict.unit;
  }
  hint += ": ";
  hint += verdict.reason;
  return hint;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A sign, digits with an optional point and fraction: at least one digit.
bool IsNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  bool digit = false, point = false;
  for (char c : text) {
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace

SheetMark ReadSheetMark(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  const Verdict verdict = Judge(edition, spec, cell);
  return {verdict.status, verdict.points, HintText(cell, verdict)};
}

SheetPoints ReadSheetPoints(std::string_view cell) {
  const std::string text(Trimmed(cell));
  if (text.empty()) return {MarkStatus::Empty, 0.0, {}};
  if (!IsNumber(text)) {
    return {MarkStatus::Unreadable, 0.0,
            HintText(cell, Verdict{MarkStatus::Unreadable, 0, "not a number of points", nullptr})};
  }
  const bool negative = text.front() == '-';
  const std::string_view digits =
      text.front() == '+' || negative ? std::string_view(text).substr(1) : std::string_view(text);
  const double value = ReadUnsignedDecimal(digits);
  return {MarkStatus::Scored, negative ? -value : value, {}};
}

std::string MarkHint(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  return ReadSheetMark(edition, spec, cell).hint;
}

std::string PointsHint(std::string_view cell) {
  return ReadSheetPoints(cell).hint;
}
