// The scores of the marks met in one event column, kept by their text. A meet's marks repeat
// (times to the hundredth and distances to the centimetre or the quarter inch fall in narrow
// ranges), so most of them are read and scored once. A mark looks for its text in a short run
// of slots from the one its text hashes to and takes the first free one. The table doubles
// while it fills, up to a fixed size, so that a column of few different marks keeps them in
// little memory (and in the processor's caches); once it has its full size, a mark whose run
// is full takes the place of one of the marks in it, so memory stays the same whatever the
// input. Cells that are not scored (unreadable or implausible marks) are not kept: they are
// reported each time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "cell_score.h"
#include "scoring/edition.h"

class MarkMemo {
 public:
  MarkMemo(const Edition& edition, const EventSpec& spec) : edition_(edition), spec_(spec) {}

  // ScoreCell of the cell, for this memo's event. Inline: most cells are found in the first
  // slot their text hashes to.
  CellScore Score(std::string_view cell) {
    if (cell.size() > kLongestText || slots_.empty()) return ScoreWithoutTable(cell);
    const Key key = KeyOf(cell);
    Slot* const run = RunOf(key, cell.size());
    if (run->length == cell.size() && run->key == key) return run->Score();
    return ScoreInRun(cell, key, run);
  }

 private:
  static constexpr int kFirstSlotBits = 9;
  static constexpr int kMostSlotBits = 13;  // 8192 slots, 192 KiB
  static constexpr std::size_t kRun = 8;    // slots a mark may be kept in, from its own
  // A column with fewer marks than this, a small meet's, is scored without a table.
  static constexpr std::size_t kMarksBeforeTable = 256;
  static constexpr std::size_t kLongestText = 16;  // longer cells are scored every time
  static constexpr std::uint8_t kFree = kLongestText + 1;

  // A cell's bytes in two words, which with its length tell it from every other cell.
  struct Key {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    bool operator==(const Key&) const = default;
  };
  struct Slot {
    Key key;
    std::int32_t points = 0;
    std::uint8_t length = kFree;  // the cell's bytes; kFree: the slot is free
    CellStatus status = CellStatus::Empty;

    CellScore Score() const { return {status, points, nullptr}; }
  };
  static_assert(sizeof(Slot) == 24);
  // Two loads that overlap when the cell is shorter than their width: together with the
  // length they still hold every byte of it, without copying it byte by byte.
  static Key KeyOf(std::string_view cell) {
    const char* const p = cell.data();
    const std::size_t n = cell.size();
    if (n >= 8) return {Load<std::uint64_t>(p), Load<std::uint64_t>(p + n - 8)};
    if (n >= 4)
      return {Load<std::uint32_t>(p) | std::uint64_t{Load<std::uint32_t>(p + n - 4)} << 32, 0};
    if (n == 0) return {};
    const auto byte = [p](std::size_t i) {
      return std::uint64_t{static_cast<unsigned char>(p[i])};
    };
    return {byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16, 0};
  }
  template <typename Word>
  static Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  Slot* RunOf(const Key& key, std::size_t length) {
    const std::uint64_t hash =
        (key.first * 0x9E3779B97F4A7C15ull) ^ (key.last * 0xC2B2AE3D27D4EB4Full) ^ length;
    return slots_.data() + ((hash * 0xFF51AFD7ED558CCDull) >> (64 - slotBits_));
  }
  // The cell scored when there is no table yet (which it makes once enough marks have come)
  // or its text is too long to be kept.
  CellScore ScoreWithoutTable(std::string_view cell);
  // The cell found, or scored and kept, in the rest of the run after its first slot.
  CellScore ScoreInRun(std::string_view cell, const Key& key, Slot* run);
  CellScore ScoreAndKeep(std::string_view cell, const Key& key, Slot* slot);
  // A table of 2^bits slots, holding the marks kept so far that find a free slot in it.
  void MakeTable(int bits);

  const Edition& edition_;
  const EventSpec& spec_;
  std::size_t marksWithoutTable_ = 0;
  std::size_t nextTaken_ = 0;  // which slot of a full run a new mark takes
  int slotBits_ = 0;
  std::size_t kept_ = 0;     // marks in the table
  std::vector<Slot> slots_;  // empty until kMarksBeforeTable marks have been scored; then
                             // 2^slotBits_, and the run of the last one
};
