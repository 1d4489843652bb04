// Single pixels.
#include "gdi/dc_state.h"

namespace {

COLORREF ToColorRef(std::uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

}  // namespace

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  auto dc = handheld::gdi::FindDC(hdc);
  if (!dc) return CLR_INVALID;
  handheld::gdi::Target target(*dc);
  const std::int64_t px = std::int64_t{x} + target.OriginX();
  const std::int64_t py = std::int64_t{y} + target.OriginY();
  if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return CLR_INVALID;
  if (!target.Visible(static_cast<int>(px), static_cast<int>(py))) return CLR_INVALID;
  target.At(static_cast<int>(px), static_cast<int>(py)) = handheld::ToPixel(color);
  return color & 0x00FFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  auto dc = handheld::gdi::FindDC(hdc);
  if (!dc) return CLR_INVALID;
  handheld::gdi::Target target(*dc);
  const std::int64_t px = std::int64_t{x} + target.OriginX();
  const std::int64_t py = std::int64_t{y} + target.OriginY();
  if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return CLR_INVALID;
  if (!target.Visible(static_cast<int>(px), static_cast<int>(py))) return CLR_INVALID;
  return ToColorRef(target.At(static_cast<int>(px), static_cast<int>(py)));
}
