// The scores of the marks met in one event column, kept by their text. A meet's marks repeat
// (times to the hundredth and distances to the centimetre or the quarter inch fall in narrow
// ranges), so most of them are read and scored once. The table has a fixed size, a mark
// taking the slot of the one before it, so memory stays the same whatever the input.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "scoring/edition.h"
#include "strict_mark.h"

class MarkMemo {
 public:
  MarkMemo(const Edition& edition, const EventSpec& spec) : edition_(edition), spec_(spec) {}

  // ScoreMarkStrictly of the cell, for this memo's event.
  MarkScore Score(std::string_view cell);

 private:
  static constexpr std::size_t kSlots = 4096;
  // A column with fewer marks than this, a small meet's, is scored without a table.
  static constexpr std::size_t kMarksBeforeTable = 256;
  static constexpr std::size_t kLongestText = 16;  // longer cells are scored every time
  using Key = std::array<std::uint64_t, kLongestText / 8>;
  struct Slot {
    Key text{};                              // the cell's bytes, zeros after them
    std::uint8_t length = kLongestText + 1;  // no cell: the slot is free
    MarkScore score{};
  };

  const Edition& edition_;
  const EventSpec& spec_;
  std::size_t marksWithoutTable_ = 0;
  std::vector<Slot> slots_;  // empty until kMarksBeforeTable marks have been scored
};
