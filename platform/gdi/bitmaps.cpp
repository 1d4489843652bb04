// Bitmaps and icons made from decoded pixels, BitBlt between DCs, and GetObjectW.
#include <algorithm>
#include <cstring>
#include <memory>

#include "gdi/dc_state.h"
#include "gdi/font.h"
#include "gdi/gdi_objects.h"

namespace gdi = handheld::gdi;

namespace handheld {

HBITMAP CreateBitmapFromPixels(int width, int height, std::vector<std::uint32_t> rgb) {
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return nullptr;
  }
  for (std::uint32_t& pixel : rgb) pixel &= 0x00FFFFFF;
  auto bitmap = std::make_shared<gdi::Bitmap>(gdi::Bitmap{width, height, std::move(rgb)});
  return static_cast<HBITMAP>(gdi::AddObject(std::move(bitmap)));
}

HICON CreateIconFromPixels(int width, int height, std::vector<std::uint32_t> argb) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return nullptr;
  }
  auto icon = std::make_shared<gdi::Icon>(gdi::Icon{width, height, std::move(argb)});
  return static_cast<HICON>(gdi::AddObject(std::move(icon)));
}

bool GetIconPixels(HICON icon, int* width, int* height, std::vector<std::uint32_t>* argb) {
  auto held = gdi::Find<gdi::Icon>(icon);
  if (!held) return false;
  if (width) *width = held->width;
  if (height) *height = held->height;
  if (argb) *argb = held->argb;
  return true;
}

}  // namespace handheld

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  auto to = gdi::FindDC(dest);
  auto from = gdi::FindDC(src);
  if (!to || !from || rop != SRCCOPY) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  gdi::Target source(*from);
  gdi::Target target(*to);
  auto clampLong = [](std::int64_t v) {
    return static_cast<LONG>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const RECT area = target.ToPixels(
      RECT{x, y, clampLong(std::int64_t{x} + width), clampLong(std::int64_t{y} + height)});
  if (gdi::IsEmpty(area)) return TRUE;
  // Source point of each destination pixel: p - (x, y) - target origin + (srcX, srcY) + source
  // origin.
  const std::int64_t shiftX =
      std::int64_t{srcX} + source.OriginX() - std::int64_t{x} - target.OriginX();
  const std::int64_t shiftY =
      std::int64_t{srcY} + source.OriginY() - std::int64_t{y} - target.OriginY();
  const RECT& sourceClip = source.Clip();
  // Copy through a buffer: source and destination may be the same pixels.
  const int areaWidth = area.right - area.left;
  std::vector<std::uint32_t> block(static_cast<std::size_t>(areaWidth) * (area.bottom - area.top));
  std::vector<bool> present(block.size(), false);
  for (LONG py = area.top; py < area.bottom; ++py) {
    for (LONG px = area.left; px < area.right; ++px) {
      const std::int64_t sx = px + shiftX;
      const std::int64_t sy = py + shiftY;
      if (sx < sourceClip.left || sx >= sourceClip.right || sy < sourceClip.top ||
          sy >= sourceClip.bottom) {
        continue;
      }
      const std::size_t i = static_cast<std::size_t>(py - area.top) * areaWidth + (px - area.left);
      block[i] = source.At(static_cast<int>(sx), static_cast<int>(sy));
      present[i] = true;
    }
  }
  for (LONG py = area.top; py < area.bottom; ++py) {
    for (LONG px = area.left; px < area.right; ++px) {
      const std::size_t i = static_cast<std::size_t>(py - area.top) * areaWidth + (px - area.left);
      if (present[i]) target.At(px, py) = block[i];
    }
  }
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
  if (auto bitmap = gdi::Find<gdi::Bitmap>(object)) {
    if (!out) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP info{};
    info.bmWidth = bitmap->width;
    info.bmHeight = bitmap->height;
    info.bmWidthBytes = (bitmap->width * 3 + 1) / 2 * 2;  // rows are WORD-aligned
    info.bmPlanes = 1;
    info.bmBitsPixel = 24;
    std::memcpy(out, &info, sizeof info);
    return sizeof(BITMAP);
  }
  if (auto font = gdi::Find<gdi::Font>(object)) {
    if (!out) return sizeof(LOGFONTW);
    if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
    std::memcpy(out, &font->Request(), sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
  }
  return 0;
}
