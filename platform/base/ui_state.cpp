// The one state object of the UI thread.
#include "base/ui_state.h"

#include <atomic>

namespace handheld {
namespace {

// Owns the current UiState through a function-local pointer, filled on first use, which Ui() reads
// and ReplaceUiState() swaps.
std::unique_ptr<UiState>& Current() {
  static std::unique_ptr<UiState> state = std::make_unique<UiState>();
  return state;
}

}  // namespace

UiState::~UiState() {
  // Slots are numbered process-wide, so their order in modules_ can differ from this state's
  // making order.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) modules_[*it].reset();
}

std::size_t UiState::NextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

UiState& Ui() {
  return *Current();
}

void ReplaceUiState() {
  std::unique_ptr<UiState> old = std::move(Current());
  Current() = std::make_unique<UiState>();
  old.reset();
}

}  // namespace handheld
