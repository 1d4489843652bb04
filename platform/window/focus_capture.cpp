// The input focus and the stylus capture.
#include "window/window_state.h"

using handheld::wm::Find;
using handheld::wm::Manager;

// The focus moves first; then the old window hears of it (wParam = the new one), then the new
// one (wParam = the old one).
HWND SetFocus(HWND hwnd) {
  auto& m = Manager();
  if (hwnd != nullptr && Find(hwnd) == nullptr) return nullptr;
  HWND previous = Find(m.focus) != nullptr ? m.focus : nullptr;
  if (hwnd == previous) return previous;
  m.focus = hwnd;
  if (previous != nullptr) {
    SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  }
  // A WM_KILLFOCUS handler may have moved the focus elsewhere meanwhile.
  if (hwnd != nullptr && m.focus == hwnd && Find(hwnd) != nullptr) {
    SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND GetFocus() {
  return Find(Manager().focus) != nullptr ? Manager().focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
  auto& m = Manager();
  if (Find(hwnd) == nullptr) return nullptr;
  HWND previous = Find(m.capture) != nullptr ? m.capture : nullptr;
  m.capture = hwnd;
  if (previous != nullptr && previous != hwnd) {
    SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  }
  return previous;
}

BOOL ReleaseCapture() {
  auto& m = Manager();
  HWND previous = Find(m.capture) != nullptr ? m.capture : nullptr;
  m.capture = nullptr;
  if (previous != nullptr) SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  return Find(Manager().capture) != nullptr ? Manager().capture : nullptr;
}
