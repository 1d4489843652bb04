// Tab and Shift+Tab: the focus steps through a top-level window's controls in their order, as
// a dialog box's keyboard handling does. A stop is a shown, enabled control that has
// WS_TABSTOP or takes typed text (an edit); the steps wrap around at either end. An edit that
// the focus steps into has its whole text selected, so that typing replaces it.
#include <algorithm>
#include <vector>

#include "window/input_queue.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

HWND TopLevelOf(HWND hwnd) {
  const Window* w = Find(hwnd);
  while (w != nullptr && w->IsChild() && Find(w->parent) != nullptr) w = Find(w->parent);
  return w != nullptr ? w->handle : nullptr;
}

// Every descendant, each before its children, children in creation order.
void AppendDescendants(const Window& parent, std::vector<HWND>& out) {
  for (HWND child : parent.children) {
    const Window* c = Find(child);
    if (c == nullptr) continue;
    out.push_back(child);
    AppendDescendants(*c, out);
  }
}

bool IsTabStop(HWND hwnd) {
  if (!IsShown(hwnd) || !AcceptsInput(hwnd)) return false;
  if ((Find(hwnd)->style & WS_TABSTOP) != 0) return true;
  return (SendMessageW(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
}

// The next stop from the focus in that direction, and whether reaching it goes round the end.
struct TabStep {
  HWND stop = nullptr;
  bool wraps = false;
};

TabStep NextTabStop(HWND from, bool backwards) {
  const Window* top = Find(TopLevelOf(from));
  if (top == nullptr) return {};
  std::vector<HWND> order;
  AppendDescendants(*top, order);
  if (backwards) std::reverse(order.begin(), order.end());
  // Start right after the focus; from anywhere else, at the first control in this direction.
  const auto focus = std::find(order.begin(), order.end(), GetFocus());
  const std::size_t start = focus == order.end() ? 0 : (focus - order.begin()) + 1;
  for (std::size_t step = 0; step < order.size(); ++step) {
    const std::size_t at = start + step;
    HWND candidate = order[at % order.size()];
    if (!IsTabStop(candidate)) continue;
    return {candidate, focus != order.end() && at >= order.size()};
  }
  return {};
}

}  // namespace

void MoveFocusToNextTabStop(HWND from, bool backwards) {
  const TabStep step = NextTabStop(from, backwards);
  if (step.stop == nullptr) return;
  if (step.stop != GetFocus()) SetFocus(step.stop);
  if (IsWindow(step.stop) && (SendMessageW(step.stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
    SendMessageW(step.stop, EM_SETSEL, 0, -1);
  }
}

bool TabStepWraps(HWND from, bool backwards) {
  return NextTabStop(from, backwards).wraps;
}

}  // namespace handheld::wm

namespace handheld {

bool TabLeavesFocusedWindow(bool backwards) {
  const HWND focus = GetFocus();
  return focus != nullptr && wm::TabStepWraps(focus, backwards);
}

}  // namespace handheld
