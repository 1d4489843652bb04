#include "mark_memo.h"

MarkScore MarkMemo::ScoreWithoutTable(std::string_view cell) {
  if (slots_.empty() && ++marksWithoutTable_ >= kMarksBeforeTable) {
    slots_.resize(kSlots + kRun - 1);
    return Score(cell);
  }
  return ScoreMarkStrictly(edition_, spec_, cell);
}

MarkScore MarkMemo::ScoreInRun(std::string_view cell, const Key& key, Slot* run) {
  for (std::size_t i = 0; i < kRun; ++i) {
    const Slot& slot = run[i];
    if (slot.length == cell.size() && slot.key == key) return slot.Score();
    if (slot.length == kFree) return ScoreAndKeep(cell, key, run + i);
  }
  nextTaken_ = (nextTaken_ + 1) % kRun;
  return ScoreAndKeep(cell, key, run + nextTaken_);
}

MarkScore MarkMemo::ScoreAndKeep(std::string_view cell, const Key& key, Slot* slot) {
  const MarkScore score = ScoreMarkStrictly(edition_, spec_, cell);
  if (score.status != MarkStatus::Unreadable) {
    *slot = {key, score.points, static_cast<std::uint8_t>(cell.size()),
             score.status == MarkStatus::Scored};
  }
  return score;
}
