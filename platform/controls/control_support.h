// What the three system controls share: their per-window state tables, the window text,
// notifications and colour questions to the parent.
#pragma once

#include <string>
#include <unordered_map>

#include "win_gdi.h"
#include "win_user.h"
#include "window/dc_scopes.h"

namespace handheld::controls {

// One state record per control window, created on first use and forgotten on WM_NCDESTROY.
template <typename State>
class StateTable {
 public:
  State& Of(HWND hwnd) { return states_[hwnd]; }
  void Reset(HWND hwnd) { states_[hwnd] = State{}; }
  void Forget(HWND hwnd) { states_.erase(hwnd); }

 private:
  std::unordered_map<HWND, State> states_;
};

// The handlers every control shares. The font of WM_SETFONT lives in the control's state
// (its `font` member) and is repainted with when `redraw` is set.
template <typename State>
LRESULT SetFont(StateTable<State>& table, HWND hwnd, WPARAM font, LPARAM redraw) {
  table.Of(hwnd).font = reinterpret_cast<HFONT>(font);
  if (redraw != 0) InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}
template <typename State>
LRESULT GetFont(StateTable<State>& table, HWND hwnd) {
  return reinterpret_cast<LRESULT>(table.Of(hwnd).font);
}
// WM_SETTEXT of a control that only shows its text: stores it and repaints.
LRESULT SetTextAndRepaint(HWND hwnd, LPARAM text);
// WM_NCDESTROY: the state goes with the window.
template <typename State>
LRESULT ForgetOnNcDestroy(StateTable<State>& table, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  table.Forget(hwnd);
  return DefWindowProcW(hwnd, WM_NCDESTROY, wParam, lParam);
}

// The whole window text as DefWindowProcW keeps it.
std::u16string WindowText(HWND hwnd);
// Replaces the stored text without any control reacting to WM_SETTEXT.
void StoreWindowText(HWND hwnd, const std::u16string& text);

DWORD WindowStyle(HWND hwnd);

// WM_COMMAND to the parent with MAKEWPARAM(id, code) and the control's handle.
void NotifyParent(HWND control, WORD code);

// Asks the parent for the colours of one drawing (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT or
// WM_CTLCOLORBTN); the answer may change the font, text colour and background mode of dc.
// A parent that answers with no brush gets the system default for that message.
HBRUSH AskParentForColors(HWND control, HDC dc, UINT colorMessage);

// Selects the control's WM_SETFONT font (if any) into dc, then asks the parent for colours,
// so that a font the parent selects wins. Returns the background brush.
HBRUSH PrepareDC(HWND control, HDC dc, HFONT font, UINT colorMessage);

}  // namespace handheld::controls
