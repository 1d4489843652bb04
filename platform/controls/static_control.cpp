// The "STATIC" class: a text (left, centred or right, wrapped at word breaks) or, with
// SS_BITMAP, a bitmap that the control sizes itself to. A static sends no notifications.
#include "base/ui_state.h"
#include "controls/control_procs.h"
#include "controls/control_support.h"
#include "win_gdi.h"
#include "win_resources.h"

namespace handheld {
namespace {

using controls::StateTable;

struct StaticState {
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  bool ownsBitmap = false;  // loaded from the resources by the control itself
};

StateTable<StaticState>& States() {
  return Ui().Get<StateTable<StaticState>>();
}

bool IsBitmapStatic(HWND hwnd) {
  return (controls::WindowStyle(hwnd) & SS_TYPEMASK) == SS_BITMAP;
}

void FitToBitmap(HWND hwnd, HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  HWND parent = GetParent(hwnd);
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  POINT origin{rect.left, rect.top};
  if (parent != nullptr) ScreenToClient(parent, &origin);
  MoveWindow(hwnd, origin.x, origin.y, info.bmWidth, info.bmHeight, TRUE);
}

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
  States().Reset(hwnd);
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
  DefWindowProcW(hwnd, WM_CREATE, 0, lParam);
  if (cs == nullptr || !IsBitmapStatic(hwnd)) return 0;
  // A bitmap static names its bitmap resource by number in place of a window text.
  if (cs->lpszName == nullptr || !IS_INTRESOURCE(cs->lpszName)) return 0;
  StaticState& state = States().Of(hwnd);
  state.bitmap = LoadBitmapW(cs->hInstance, cs->lpszName);
  state.ownsBitmap = state.bitmap != nullptr;
  FitToBitmap(hwnd, state.bitmap);
  return 0;
}

LRESULT OnSetImage(HWND hwnd, WPARAM type, LPARAM image) {
  if (type != IMAGE_BITMAP) return 0;
  StaticState& state = States().Of(hwnd);
  HBITMAP previous = state.bitmap;
  state.bitmap = reinterpret_cast<HBITMAP>(image);
  // The previous bitmap goes back to the caller, who now decides its fate.
  state.ownsBitmap = false;
  FitToBitmap(hwnd, state.bitmap);
  InvalidateRect(hwnd, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(previous);
}

void DrawBitmap(HDC dc, HBITMAP bitmap) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  MemoryDC memory(dc);
  if (memory.dc() == nullptr) return;
  HGDIOBJ previous = SelectObject(memory.dc(), bitmap);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory.dc(), 0, 0, SRCCOPY);
  SelectObject(memory.dc(), previous);
}

UINT TextFormat(DWORD style) {
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      return DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT:
      return DT_RIGHT | DT_WORDBREAK;
    default:
      return DT_LEFT | DT_WORDBREAK;
  }
}

LRESULT OnPaint(HWND hwnd) {
  PaintScope paint(hwnd);
  HDC dc = paint.dc();
  if (dc == nullptr) return 0;
  HBRUSH background = controls::PrepareDC(hwnd, dc, States().Of(hwnd).font, WM_CTLCOLORSTATIC);
  // The parent's answer runs arbitrary code; the control may be gone after it.
  if (!IsWindow(hwnd)) return 0;
  const StaticState& state = States().Of(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, background);
  if (IsBitmapStatic(hwnd)) {
    if (state.bitmap != nullptr) DrawBitmap(dc, state.bitmap);
    return 0;
  }
  const std::u16string text = controls::WindowText(hwnd);
  if (!text.empty()) {
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
              TextFormat(controls::WindowStyle(hwnd)));
  }
  return 0;
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const StaticState& state = States().Of(hwnd);
  if (state.ownsBitmap) DeleteObject(state.bitmap);
  return controls::ForgetOnNcDestroy(States(), hwnd, wParam, lParam);
}

}  // namespace

LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      return OnCreate(hwnd, lParam);
    case WM_PAINT:
      return OnPaint(hwnd);
    case WM_ERASEBKGND:
      return 1;  // the whole client area is filled while painting
    case WM_SETTEXT:
      return controls::SetTextAndRepaint(hwnd, lParam);
    case WM_SETFONT:
      return controls::SetFont(States(), hwnd, wParam, lParam);
    case WM_GETFONT:
      return controls::GetFont(States(), hwnd);
    case STM_SETIMAGE:
      return OnSetImage(hwnd, wParam, lParam);
    case STM_GETIMAGE:
      return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(States().Of(hwnd).bitmap) : 0;
    case WM_NCDESTROY:
      return OnNcDestroy(hwnd, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace handheld
