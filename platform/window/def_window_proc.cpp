// DefWindowProcW: texts, closing, background erase, validation, Tab between controls and the
// default control colours.
#include <algorithm>
#include <utility>

#include "win_gdi.h"
#include "window/keyboard_owner.h"
#include "window/window_events.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

// A class background of COLOR_x + 1 names the system colour brush instead of a real brush.
constexpr std::uintptr_t kLargestSystemColor = 31;

HBRUSH ClassBrush(const Window& w) {
  HBRUSH brush = w.windowClass->background;
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= kLargestSystemColor + 1) {
    return GetSysColorBrush(static_cast<int>(value - 1));
  }
  return brush;
}

LRESULT CopyText(const Window& w, WPARAM capacity, LPARAM buffer) {
  auto* out = reinterpret_cast<WCHAR*>(buffer);
  if (out == nullptr || capacity == 0) return 0;
  const std::size_t n = std::min<std::size_t>(w.text.size(), capacity - 1);
  std::copy_n(w.text.data(), n, out);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

LRESULT EraseBackground(HWND hwnd, const Window& w, HDC dc) {
  HBRUSH brush = ClassBrush(w);
  if (brush == nullptr || dc == nullptr) return 0;
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
  return 1;
}

// Text in the window text colour (button text for buttons) on the window colour for edits and
// the 3D face colour for the others.
LRESULT ControlColors(UINT msg, HDC dc) {
  const int text = msg == WM_CTLCOLORBTN ? COLOR_BTNTEXT : COLOR_WINDOWTEXT;
  const int background = msg == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(text));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace
}  // namespace handheld::wm

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  handheld::wm::Window* w = handheld::wm::Find(hwnd);
  if (w == nullptr) return 0;
  switch (msg) {
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      std::u16string newText = text != nullptr ? std::u16string(text) : std::u16string();
      if (!w->IsChild() && newText != w->text) handheld::wm::NoteTitleChange();
      w->text = std::move(newText);
      return TRUE;
    }
    case WM_GETTEXT:
      return handheld::wm::CopyText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return handheld::wm::EraseBackground(hwnd, *w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      // Tab that no window took for itself moves the focus.
      if (wParam == VK_TAB) {
        handheld::wm::MoveFocusToNextTabStop(hwnd, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
      }
      return 0;
    case WM_SYSKEYDOWN:
      // F10 and Alt with a letter reach the menu bar of the window they were typed in.
      if (wParam == VK_F10 || (wParam >= 'A' && wParam <= 'Z')) {
        handheld::HandleMenuKey(hwnd, static_cast<UINT>(wParam));
      }
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_MENU) handheld::HandleMenuKey(hwnd, VK_MENU);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
      return handheld::wm::ControlColors(msg, reinterpret_cast<HDC>(wParam));
    default:
      return 0;
  }
}
