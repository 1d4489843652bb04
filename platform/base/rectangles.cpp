// The rectangle functions of the API and the layer's rectangle helpers.
#include "base/rectangles.h"

#include <algorithm>

#include "win_rectangles.h"

namespace handheld {

// Computes with rectangles in two layers: helpers that take references, and API functions that
// take pointers and answer FALSE for null, except IsRectEmpty, which answers TRUE. IntersectRect
// and UnionRect build on the helpers. Emptiness is decided in RectEmpty alone, where inverted
// edges count as empty just as zero width or height does.
bool RectEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Disjoint inputs arrive here with inverted edges: 0..10 and 20..30 across give left 20 and
  // right 10, which becomes RECT{}.
  return RectEmpty(r) ? RECT{} : r;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

LONG ClampCoordinate(long long v) {
  constexpr long long kLimit = 1 << 24;
  return static_cast<LONG>(std::clamp(v, -kLimit, kLimit));
}

RECT MakeRect(long long x, long long y, long long width, long long height) {
  const LONG left = ClampCoordinate(x);
  const LONG top = ClampCoordinate(y);
  // The size is added to the clamped position: x 16777210 with width 100 ends at 16777216, 6 wide.
  return RECT{left, top, ClampCoordinate(left + std::max(width, 0LL)),
              ClampCoordinate(top + std::max(height, 0LL))};
}

}  // namespace handheld

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (rect == nullptr) return FALSE;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
  if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
  *dest = handheld::Intersect(*a, *b);
  return !handheld::RectEmpty(*dest);
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
  if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
  const bool emptyA = handheld::RectEmpty(*a);
  const bool emptyB = handheld::RectEmpty(*b);
  if (emptyA && emptyB) {
    *dest = RECT{};
    return FALSE;
  }
  // An empty input is left out, or its edges would stretch the result: {0,0,0,0} with
  // {10,10,20,20} gives the latter, not {0,0,20,20}.
  if (emptyA) {
    *dest = *b;
  } else if (emptyB) {
    *dest = *a;
  } else {
    *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  // Negative amounts shrink: {0,0,1,1} by -1 becomes {1,1,0,0}, inverted and so empty.
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) {
  return rect == nullptr || handheld::RectEmpty(*rect);
}
