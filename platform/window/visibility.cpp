// Showing, hiding, enabling and disabling windows.
#include "window/painting.h"
#include "window/window_state.h"

using handheld::wm::Find;
using handheld::wm::Window;

// Hiding repaints the area the window covered so that what lies below shows again; texts and
// every other property stay.
BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show == wasVisible) return wasVisible ? TRUE : FALSE;
  SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  w = Find(hwnd);
  if (w == nullptr) return wasVisible ? TRUE : FALSE;
  handheld::wm::NoteLayoutChange();
  if (show) {
    w->style |= WS_VISIBLE;
    handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
  } else {
    handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
    w->style &= ~static_cast<DWORD>(WS_VISIBLE);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  return handheld::wm::IsShown(hwnd) ? TRUE : FALSE;
}

// Returns whether the window was disabled before. A window that is disabled while it (or one
// of its children) has the focus loses it, as on the platform.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  if (enable) {
    w->style &= ~static_cast<DWORD>(WS_DISABLED);
  } else {
    w->style |= WS_DISABLED;
    HWND focus = GetFocus();
    if (focus != nullptr && handheld::wm::IsDescendantOrSelf(focus, hwnd)) SetFocus(nullptr);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const Window* w = Find(hwnd);
  return (w != nullptr && (w->style & WS_DISABLED) == 0) ? TRUE : FALSE;
}
