// The "BUTTON" class: push buttons in the handheld's grey 3D look. A press captures the
// stylus and takes the focus; BN_CLICKED goes to the parent only for a release over the button.
#include "base/ui_state.h"
#include "controls/control_procs.h"
#include "controls/control_support.h"
#include "win_gdi.h"
#include "window/message_queue.h"

namespace handheld {
namespace {

using controls::StateTable;

struct ButtonState {
  HFONT font = nullptr;
  bool pushed = false;    // the pressed look (BST_PUSHED)
  bool tracking = false;  // the stylus went down on the button and is still down
  bool spaceDown = false;
  bool focused = false;
};

StateTable<ButtonState>& States() {
  return Ui().Get<StateTable<ButtonState>>();
}

bool IsDefaultButton(HWND hwnd) {
  return (controls::WindowStyle(hwnd) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The new look shows at once, before the parent hears of the press or the click, unless more
// input waits (then the frame after it shows it).
void SetPushed(HWND hwnd, bool pushed) {
  ButtonState& state = States().Of(hwnd);
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!wm::InputWaiting()) UpdateWindow(hwnd);
}

bool IsInside(HWND hwnd, LPARAM point) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)}) != 0;
}

LRESULT OnLButtonDown(HWND hwnd) {
  SetCapture(hwnd);
  States().Of(hwnd).tracking = true;
  // Taking the focus makes the edit that had it send EN_KILLFOCUS before any click.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (IsWindow(hwnd)) SetPushed(hwnd, true);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM point) {
  if (!States().Of(hwnd).tracking) return 0;
  SetPushed(hwnd, IsInside(hwnd, point));
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, LPARAM point) {
  ButtonState& state = States().Of(hwnd);
  if (!state.tracking) return 0;
  state.tracking = false;
  const bool inside = IsInside(hwnd, point);
  ReleaseCapture();
  SetPushed(hwnd, false);
  if (inside) controls::NotifyParent(hwnd, BN_CLICKED);
  return 0;
}

// Capture taken away in the middle of a press (another window captured, or the button was
// hidden): the press ends without a click.
LRESULT OnCaptureChanged(HWND hwnd) {
  ButtonState& state = States().Of(hwnd);
  if (!state.tracking) return 0;
  state.tracking = false;
  SetPushed(hwnd, false);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
  if (key != VK_SPACE) return DefWindowProcW(hwnd, WM_KEYDOWN, key, lParam);
  States().Of(hwnd).spaceDown = true;
  SetPushed(hwnd, true);
  return 0;
}

LRESULT OnKeyUp(HWND hwnd, WPARAM key, LPARAM lParam) {
  ButtonState& state = States().Of(hwnd);
  if (key != VK_SPACE || !state.spaceDown) return DefWindowProcW(hwnd, WM_KEYUP, key, lParam);
  state.spaceDown = false;
  const bool click = state.pushed;
  SetPushed(hwnd, false);
  if (click) controls::NotifyParent(hwnd, BN_CLICKED);
  return 0;
}

LRESULT OnFocusChange(HWND hwnd, bool focused) {
  ButtonState& state = States().Of(hwnd);
  state.focused = focused;
  if (!focused && state.spaceDown) {
    state.spaceDown = false;
    SetPushed(hwnd, false);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT OnGetState(HWND hwnd) {
  const ButtonState& state = States().Of(hwnd);
  return (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0);
}

LRESULT OnPaint(HWND hwnd) {
  PaintScope paint(hwnd);
  HDC dc = paint.dc();
  if (dc == nullptr) return 0;
  HBRUSH background = controls::PrepareDC(hwnd, dc, States().Of(hwnd).font, WM_CTLCOLORBTN);
  // The parent's answer runs arbitrary code; the control may be gone after it.
  if (!IsWindow(hwnd)) return 0;
  const ButtonState& state = States().Of(hwnd);
  RECT face{};
  GetClientRect(hwnd, &face);
  FillRect(dc, &face, background);
  if (IsDefaultButton(hwnd)) {
    FrameRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&face, -1, -1);
  }
  DrawEdge(dc, &face, state.pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);

  const std::u16string caption = controls::WindowText(hwnd);
  if (caption.empty()) return 0;
  // A push button's caption keeps the button text colour whatever the colour answer set.
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  if (state.pushed) OffsetRect(&face, 1, 1);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  return 0;
}

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
  States().Reset(hwnd);
  DefWindowProcW(hwnd, WM_CREATE, 0, lParam);
  return 0;
}

}  // namespace

LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      return OnCreate(hwnd, lParam);
    case WM_PAINT:
      return OnPaint(hwnd);
    case WM_ERASEBKGND:
      return 1;  // the whole client area is filled while painting
    case WM_LBUTTONDOWN:
      return OnLButtonDown(hwnd);
    case WM_MOUSEMOVE:
      return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP:
      return OnLButtonUp(hwnd, lParam);
    case WM_CAPTURECHANGED:
      return OnCaptureChanged(hwnd);
    case WM_KEYDOWN:
      return OnKeyDown(hwnd, wParam, lParam);
    case WM_KEYUP:
      return OnKeyUp(hwnd, wParam, lParam);
    case WM_SETFOCUS:
      return OnFocusChange(hwnd, true);
    case WM_KILLFOCUS:
      return OnFocusChange(hwnd, false);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_BUTTON | (IsDefaultButton(hwnd) ? DLGC_DEFPUSHBUTTON : 0);
    case BM_GETSTATE:
      return OnGetState(hwnd);
    case BM_SETSTATE:
      SetPushed(hwnd, wParam != 0);
      return 0;
    case WM_SETTEXT:
      return controls::SetTextAndRepaint(hwnd, lParam);
    case WM_SETFONT:
      return controls::SetFont(States(), hwnd, wParam, lParam);
    case WM_GETFONT:
      return controls::GetFont(States(), hwnd);
    case WM_NCDESTROY:
      return controls::ForgetOnNcDestroy(States(), hwnd, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace handheld
