// The invalid areas of the screen: what the next paint covers, in screen coordinates.
#include <algorithm>
#include <utility>

#include "base/ui_state.h"
#include "handheld/screen.h"
#include "window/painting.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

struct InvalidAreaList {
  std::vector<RECT> areas;
};

std::vector<RECT>& InvalidAreas() {
  return Ui().Get<InvalidAreaList>().areas;
}

// The parts of `a` outside `b`: at most four bands.
void Subtract(const RECT& a, const RECT& b, std::vector<RECT>& out) {
  const RECT overlap = Intersect(a, b);
  if (RectEmpty(overlap)) {
    out.push_back(a);
    return;
  }
  const RECT pieces[] = {
      {a.left, a.top, a.right, overlap.top},
      {a.left, overlap.bottom, a.right, a.bottom},
      {a.left, overlap.top, overlap.left, overlap.bottom},
      {overlap.right, overlap.top, a.right, overlap.bottom},
  };
  for (const RECT& p : pieces) {
    if (!RectEmpty(p)) out.push_back(p);
  }
}

}  // namespace

// Areas already covered are not added twice, and areas that the new one covers are dropped, so
// that repeated invalidation of one control stays one area.
void InvalidateScreenArea(const RECT& area) {
  const RECT clipped = Intersect(area, kScreenRect);
  if (RectEmpty(clipped)) return;
  auto& areas = InvalidAreas();
  if (std::ranges::any_of(areas, [&](const RECT& r) { return Contains(r, clipped); })) return;
  std::erase_if(areas, [&](const RECT& r) { return Contains(clipped, r); });
  areas.push_back(clipped);
}

std::vector<RECT> TakeInvalidAreas() {
  return std::exchange(InvalidAreas(), {});
}

std::vector<RECT> TakeInvalidAreasWithin(const RECT& area) {
  std::vector<RECT> taken;
  std::vector<RECT> kept;
  for (const RECT& r : InvalidAreas()) {
    const RECT inside = Intersect(r, area);
    if (RectEmpty(inside)) {
      kept.push_back(r);
      continue;
    }
    taken.push_back(inside);
    Subtract(r, area, kept);
  }
  InvalidAreas() = std::move(kept);
  return taken;
}

}  // namespace handheld::wm

// A null window stands for the whole screen. A hidden window has nothing to invalidate: it is
// repainted whole when shown.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL /*erase*/) {
  if (hwnd == nullptr) {
    handheld::wm::InvalidateScreenArea(rect != nullptr ? *rect : handheld::kScreenRect);
    return TRUE;
  }
  const handheld::wm::Window* w = handheld::wm::Find(hwnd);
  if (w == nullptr) return FALSE;
  RECT area = handheld::wm::VisibleArea(hwnd);
  if (rect != nullptr) {
    const POINT o = handheld::wm::ScreenOrigin(*w);
    RECT r = *rect;
    r.left = handheld::ClampCoordinate(static_cast<long long>(r.left) + o.x);
    r.right = handheld::ClampCoordinate(static_cast<long long>(r.right) + o.x);
    r.top = handheld::ClampCoordinate(static_cast<long long>(r.top) + o.y);
    r.bottom = handheld::ClampCoordinate(static_cast<long long>(r.bottom) + o.y);
    area = handheld::Intersect(area, r);
  }
  handheld::wm::InvalidateScreenArea(area);
  return TRUE;
}
