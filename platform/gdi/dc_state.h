// The state of a device context and the pixels it draws into.
#pragma once

#include <cstdint>
#include <memory>

#include "gdi/object_table.h"
#include "handheld/screen.h"

namespace handheld::gdi {

struct DeviceContext {
  bool memory = false;
  POINT origin{0, 0};     // screen DCs: the screen point of the DC's (0, 0)
  RECT clip{0, 0, 0, 0};  // screen DCs: in screen coordinates
  HGDIOBJ fontHandle = nullptr;
  std::shared_ptr<Font> font;
  HGDIOBJ brushHandle = nullptr;
  std::shared_ptr<Brush> brush;
  HGDIOBJ bitmapHandle = nullptr;  // memory DCs only
  std::shared_ptr<Bitmap> bitmap;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
};

std::shared_ptr<DeviceContext> FindDC(HDC hdc);

// Where a DC's drawing lands: the pixels, the DC's origin in them and the clip (both in pixel
// coordinates, the clip already inside the pixels).
class Target {
 public:
  explicit Target(const DeviceContext& dc);

  int OriginX() const { return origin_.x; }
  int OriginY() const { return origin_.y; }
  const RECT& Clip() const { return clip_; }
  // Narrows the clip to a rectangle given in DC coordinates.
  void ClipTo(const RECT& logical);

  bool Visible(int px, int py) const {
    return px >= clip_.left && px < clip_.right && py >= clip_.top && py < clip_.bottom;
  }
  std::uint32_t& At(int px, int py) { return pixels_[static_cast<std::size_t>(py) * width_ + px]; }
  // A rectangle in DC coordinates, moved to pixel coordinates and cut to the clip.
  RECT ToPixels(const RECT& logical) const;
  void Fill(const RECT& logical, std::uint32_t pixel);

 private:
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  POINT origin_{0, 0};
  RECT clip_{0, 0, 0, 0};
};

inline bool IsEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace handheld::gdi
