#include "mark_memo.h"

#include <cstring>

MarkScore MarkMemo::Score(std::string_view cell) {
  if (slots_.empty()) {
    if (++marksWithoutTable_ < kMarksBeforeTable) return ScoreMarkStrictly(edition_, spec_, cell);
    slots_.resize(kSlots);
  }
  if (cell.size() > kLongestText) return ScoreMarkStrictly(edition_, spec_, cell);
  Key text{};
  std::memcpy(text.data(), cell.data(), cell.size());
  const std::uint64_t hash =
      (text[0] * 0x9E3779B97F4A7C15ull) ^ (text[1] * 0xC2B2AE3D27D4EB4Full) ^ cell.size();
  Slot& slot = slots_[(hash ^ (hash >> 29)) % kSlots];
  if (slot.length != cell.size() || slot.text[0] != text[0] || slot.text[1] != text[1]) {
    slot.text = text;
    slot.length = static_cast<std::uint8_t>(cell.size());
    slot.score = ScoreMarkStrictly(edition_, spec_, cell);
  }
  return slot.score;
}
