#include "place_table.h"

namespace {

bool IsDense(std::int64_t total, std::int64_t denseTotals) {
  return total >= 0 && total < denseTotals;
}

}  // namespace

void PlaceTable::Add(std::int64_t total) {
  if (IsDense(total, kDenseTotals)) {
    ++dense_[static_cast<std::size_t>(total)];
  } else {
    ++sparse_[total];
  }
}

void PlaceTable::Rank() {
  // Turns each count into the number of totals above it, plus one: the place of that total.
  std::int64_t above = 0;
  auto sparse = sparse_.rbegin();
  for (; sparse != sparse_.rend() && sparse->first >= kDenseTotals; ++sparse) {
    const std::int64_t count = sparse->second;
    sparse->second = above + 1;
    above += count;
  }
  for (std::int64_t total = kDenseTotals - 1; total >= 0; --total) {
    std::int64_t& slot = dense_[static_cast<std::size_t>(total)];
    const std::int64_t count = slot;
    slot = above + 1;
    above += count;
  }
  for (; sparse != sparse_.rend(); ++sparse) {
    const std::int64_t count = sparse->second;
    sparse->second = above + 1;
    above += count;
  }
}

std::int64_t PlaceTable::Place(std::int64_t total) const {
  if (IsDense(total, kDenseTotals)) return dense_[static_cast<std::size_t>(total)];
  const auto found = sparse_.find(total);
  return found == sparse_.end() ? 0 : found->second;
}
