// Places from totals: ties share a place, and the next total takes the place after all of
// them (1, 2, 2, 4). Counts how often each total occurs, so memory grows with the number of
// different totals only, not with the number of athletes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class PlaceTable {
 public:
  void Add(std::int64_t total);

  // Call once after the last Add; Place then answers for every total added.
  void Rank();
  std::int64_t Place(std::int64_t total) const;

 private:
  static constexpr std::int64_t kDenseTotals = 1 << 16;  // totals 0 .. 65535: a plain table
  std::vector<std::int64_t> dense_ = std::vector<std::int64_t>(kDenseTotals, 0);
  std::map<std::int64_t, std::int64_t> sparse_;  // every other total
};
