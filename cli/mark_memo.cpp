#include "mark_memo.h"

#include <utility>

CellScore MarkMemo::ScoreWithoutTable(std::string_view cell) {
  if (slots_.empty() && ++marksWithoutTable_ >= kMarksBeforeTable) {
    MakeTable(kFirstSlotBits);
    return Score(cell);
  }
  return ScoreCell(edition_, spec_, cell);
}

CellScore MarkMemo::ScoreInRun(std::string_view cell, const Key& key, Slot* run) {
  for (std::size_t i = 0; i < kRun; ++i) {
    const Slot& slot = run[i];
    if (slot.length == cell.size() && slot.key == key) return slot.Score();
    if (slot.length == kFree) return ScoreAndKeep(cell, key, run + i);
  }
  if (slotBits_ < kMostSlotBits) {
    MakeTable(slotBits_ + 1);
    return Score(cell);
  }
  nextTaken_ = (nextTaken_ + 1) % kRun;
  return ScoreAndKeep(cell, key, run + nextTaken_);
}

CellScore MarkMemo::ScoreAndKeep(std::string_view cell, const Key& key, Slot* slot) {
  const CellScore score = ScoreCell(edition_, spec_, cell);
  if (score.status == CellStatus::Unreadable || score.status == CellStatus::Implausible) {
    return score;
  }
  *slot = {key, score.points, static_cast<std::uint8_t>(cell.size()), score.status};
  // Three quarters full: twice the slots, so that runs stay short.
  if (++kept_ * 4 > (std::size_t{3} << slotBits_) && slotBits_ < kMostSlotBits) {
    MakeTable(slotBits_ + 1);
  }
  return score;
}

void MarkMemo::MakeTable(int bits) {
  std::vector<Slot> kept = std::move(slots_);
  slotBits_ = bits;
  slots_.assign((std::size_t{1} << bits) + kRun - 1, Slot{});
  kept_ = 0;
  for (const Slot& mark : kept) {
    if (mark.length == kFree) continue;
    Slot* const run = RunOf(mark.key, mark.length);
    for (std::size_t i = 0; i < kRun; ++i) {
      if (run[i].length == kFree) {
        run[i] = mark;
        ++kept_;
        break;
      }
    }
  }
}
