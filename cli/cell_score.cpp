/*
 * Turns the text of one cell into a status and points. ScoreCell first has ScoreMarkStrictly read
 * it as a mark, and only text found unreadable is looked up in kWords by WordOf, so a word never
 * overrides a readable mark. Scored marks are then sorted by their points into Implausible, Low or
 * Scored.
 */
#include "cell_score.h"

#include <array>

#include "scoring/sheet_mark.h"
#include "scoring/strict_mark.h"

namespace {

struct SheetWord {
  std::string_view text;  // in capitals
  CellStatus status;
};

constexpr std::array<SheetWord, 7> kWords = {{
    {"DNS", CellStatus::NoMark},  // did not start
    {"DNF", CellStatus::NoMark},  // did not finish
    {"NM", CellStatus::NoMark},   // no mark
    {"NH", CellStatus::NoMark},   // no height
    {"-", CellStatus::NoMark},
    {"DQ", CellStatus::Disqualified},
    {"DSQ", CellStatus::Disqualified},
}};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

const SheetWord* WordOf(std::string_view cell) {
  const std::string_view text = Trimmed(cell);
  // No word in kWords is longer than three characters.
  if (text.empty() || text.size() > 3) return nullptr;
  for (const SheetWord& word : kWords) {
    if (word.text.size() != text.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < text.size() && same; ++i) {
      const char c = text[i];
      // Raises only a to z, whatever the locale: "dnf" matches "DNF".
      same = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == word.text[i];
    }
    if (same) return &word;
  }
  return nullptr;
}

}  // namespace

CellScore ScoreCell(const Edition& edition, const EventSpec& spec, std::string_view cell) {
  const MarkScore mark = ScoreMarkStrictly(edition, spec, cell);
  switch (mark.status) {
    case MarkStatus::Empty:
      return {CellStatus::Empty, 0, nullptr};
    case MarkStatus::Unreadable:
      // A word found here drops the mark reader's problem.
      if (const SheetWord* word = WordOf(cell)) return {word->status, 0, nullptr};
      return {CellStatus::Unreadable, 0, mark.problem};
    case MarkStatus::Scored:
      break;
  }
  // The score sheet's bounds of points that look like a real performance.
  if (mark.points > kMostUnhintedPoints) return {CellStatus::Implausible, mark.points, nullptr};
  // Points equal to either bound are still Scored.
  if (mark.points < kFewestUnhintedPoints) return {CellStatus::Low, mark.points, nullptr};
  return {CellStatus::Scored, mark.points, nullptr};
}
