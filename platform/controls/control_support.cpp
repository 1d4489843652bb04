// What the three system controls share.
#include "controls/control_support.h"

#include <vector>

namespace handheld::controls {

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::vector<WCHAR> buffer(static_cast<std::size_t>(length) + 1, u'\0');
  const int copied = GetWindowTextW(hwnd, buffer.data(), length + 1);
  return std::u16string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

void StoreWindowText(HWND hwnd, const std::u16string& text) {
  DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

DWORD WindowStyle(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (parent == nullptr) return;
  const WORD id = static_cast<WORD>(GetDlgCtrlID(control));
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HBRUSH AskParentForColors(HWND control, HDC dc, UINT colorMessage) {
  const auto wParam = reinterpret_cast<WPARAM>(dc);
  const auto lParam = reinterpret_cast<LPARAM>(control);
  HWND parent = GetParent(control);
  const LRESULT answer = parent != nullptr ? SendMessageW(parent, colorMessage, wParam, lParam)
                                           : DefWindowProcW(control, colorMessage, wParam, lParam);
  if (answer != 0) return reinterpret_cast<HBRUSH>(answer);
  // A parent that returns no brush still gets its control painted: the system colours that
  // default handling would have chosen.
  return GetSysColorBrush(colorMessage == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE);
}

LRESULT SetTextAndRepaint(HWND hwnd, LPARAM text) {
  const LRESULT result = DefWindowProcW(hwnd, WM_SETTEXT, 0, text);
  InvalidateRect(hwnd, nullptr, TRUE);
  return result;
}

HBRUSH PrepareDC(HWND control, HDC dc, HFONT font, UINT colorMessage) {
  if (font != nullptr) SelectObject(dc, font);
  return AskParentForColors(control, dc, colorMessage);
}

}  // namespace handheld::controls
