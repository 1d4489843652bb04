// Clipped access to the pixels behind a DC.
#include <algorithm>

#include "gdi/dc_state.h"
#include "gdi/device_context.h"
#include "win_rectangles.h"

namespace handheld::gdi {

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r;
  IntersectRect(&r, &a, &b);
  return r;
}

}  // namespace

Target::Target(const DeviceContext& dc) {
  if (dc.memory) {
    if (!dc.bitmap || dc.bitmap->pixels.empty()) return;
    pixels_ = dc.bitmap->pixels.data();
    width_ = dc.bitmap->width;
    clip_ = RECT{0, 0, dc.bitmap->width, dc.bitmap->height};
    return;
  }
  Framebuffer& screen = Screen();
  pixels_ = screen.pixels.data();
  width_ = screen.width;
  origin_ = dc.origin;
  clip_ = Intersect(dc.clip, RECT{0, 0, screen.width, screen.height});
}

void Target::ClipTo(const RECT& logical) {
  clip_ = ToPixels(logical);
}

RECT Target::ToPixels(const RECT& logical) const {
  // 64-bit sums: a caller's rectangle may hold any LONG.
  auto move = [](LONG v, LONG by) {
    return static_cast<LONG>(std::clamp<std::int64_t>(std::int64_t{v} + by, INT32_MIN, INT32_MAX));
  };
  RECT moved{move(logical.left, origin_.x), move(logical.top, origin_.y),
             move(logical.right, origin_.x), move(logical.bottom, origin_.y)};
  return Intersect(moved, clip_);
}

void Target::Fill(const RECT& logical, std::uint32_t pixel) {
  const RECT r = ToPixels(logical);
  for (LONG y = r.top; y < r.bottom; ++y) {
    std::fill_n(&At(r.left, y), r.right - r.left, pixel);
  }
}

}  // namespace handheld::gdi
