// Window rectangles, coordinate mapping and MoveWindow.
#include "handheld/screen.h"
#include "window/painting.h"
#include "window/window_state.h"

namespace handheld::wm {

POINT ScreenOrigin(const Window& window) {
  long long x = window.rect.left;
  long long y = window.rect.top;
  for (const Window* p = Find(window.parent); p != nullptr; p = Find(p->parent)) {
    x += p->rect.left;
    y += p->rect.top;
  }
  return POINT{ClampCoordinate(x), ClampCoordinate(y)};
}

RECT ScreenRect(const Window& window) {
  const POINT o = ScreenOrigin(window);
  return MakeRect(o.x, o.y, window.rect.right - window.rect.left,
                  window.rect.bottom - window.rect.top);
}

bool IsShown(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return false;
  for (; w != nullptr; w = Find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return false;
  }
  return true;
}

// Two walks up the tree: the first finds the window's origin, the second the origin of each
// ancestor from the one of its child.
RECT VisibleArea(HWND hwnd) {
  if (!IsShown(hwnd)) return RECT{};
  long long x = 0;
  long long y = 0;
  for (const Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    x += w->rect.left;
    y += w->rect.top;
  }
  RECT area = kScreenRect;
  for (const Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    area = Intersect(area, MakeRect(ClampCoordinate(x), ClampCoordinate(y),
                                    w->rect.right - w->rect.left, w->rect.bottom - w->rect.top));
    x -= w->rect.left;
    y -= w->rect.top;
  }
  return area;
}

}  // namespace handheld::wm

using handheld::wm::Find;
using handheld::wm::Window;

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  const Window* w = Find(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  const Window* w = Find(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = handheld::wm::ScreenRect(*w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  const Window* w = Find(hwnd);
  if (w == nullptr || point == nullptr) return FALSE;
  const POINT o = handheld::wm::ScreenOrigin(*w);
  point->x = static_cast<LONG>(static_cast<long long>(point->x) + o.x);
  point->y = static_cast<LONG>(static_cast<long long>(point->y) + o.y);
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  const Window* w = Find(hwnd);
  if (w == nullptr || point == nullptr) return FALSE;
  const POINT o = handheld::wm::ScreenOrigin(*w);
  point->x = static_cast<LONG>(static_cast<long long>(point->x) - o.x);
  point->y = static_cast<LONG>(static_cast<long long>(point->y) - o.y);
  return TRUE;
}

// The area uncovered is repainted in every case so that what lies below shows; the new area
// only when asked. WM_MOVE and WM_SIZE report the new client position and size.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  const RECT old = w->rect;
  const RECT moved = handheld::MakeRect(x, y, width, height);
  handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
  w->rect = moved;
  handheld::wm::NoteLayoutChange();
  if (repaint) handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
  const LONG newWidth = moved.right - moved.left;
  const LONG newHeight = moved.bottom - moved.top;
  if (old.left != moved.left || old.top != moved.top) {
    SendMessageW(hwnd, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(moved.left), static_cast<WORD>(moved.top)));
  }
  if (old.right - old.left != newWidth || old.bottom - old.top != newHeight) {
    SendMessageW(hwnd, WM_SIZE, 0,
                 MAKELPARAM(static_cast<WORD>(newWidth), static_cast<WORD>(newHeight)));
  }
  return TRUE;
}
