// Window texts. The text lives in the window; SetWindowTextW and GetWindowTextW go through
// WM_SETTEXT and WM_GETTEXT so that a control can take them over.
#include "window/window_state.h"

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int count) {
  if (buffer == nullptr || count <= 0 || !IsWindow(hwnd)) return 0;
  return static_cast<int>(
      SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}
