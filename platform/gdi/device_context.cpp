// Device contexts: screen DCs for the window manager's painting, memory DCs over bitmaps, and
// what is selected into them.
#include "gdi/device_context.h"

#include <memory>

#include "gdi/dc_state.h"
#include "gdi/font.h"
#include "gdi/stock_objects.h"

namespace handheld {

Framebuffer& Screen() {
  static Framebuffer screen;
  return screen;
}

namespace {

std::shared_ptr<gdi::DeviceContext> NewDC() {
  auto dc = std::make_shared<gdi::DeviceContext>();
  dc->fontHandle = GetStockObject(SYSTEM_FONT);
  dc->font = gdi::Find<gdi::Font>(dc->fontHandle);
  dc->brushHandle = GetStockObject(WHITE_BRUSH);
  dc->brush = gdi::Find<gdi::Brush>(dc->brushHandle);
  return dc;
}

}  // namespace

HDC CreateScreenDC(POINT origin, const RECT& clip) {
  auto dc = NewDC();
  dc->origin = origin;
  dc->clip = clip;
  return static_cast<HDC>(gdi::AddObject(std::move(dc)));
}

void DestroyScreenDC(HDC hdc) {
  auto dc = gdi::FindDC(hdc);
  if (dc && !dc->memory) gdi::RemoveObject(hdc);
}

namespace gdi {

std::shared_ptr<DeviceContext> FindDC(HDC hdc) {
  return Find<DeviceContext>(hdc);
}

}  // namespace gdi
}  // namespace handheld

using handheld::gdi::FindDC;

HDC CreateCompatibleDC(HDC) {
  auto dc = handheld::NewDC();
  dc->memory = true;
  dc->bitmapHandle = handheld::gdi::DefaultBitmap();
  dc->bitmap = handheld::gdi::Find<handheld::gdi::Bitmap>(dc->bitmapHandle);
  return static_cast<HDC>(handheld::gdi::AddObject(std::move(dc)));
}

BOOL DeleteDC(HDC hdc) {
  auto dc = FindDC(hdc);
  if (!dc || !dc->memory) return FALSE;
  return handheld::gdi::RemoveObject(hdc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  namespace gdi = handheld::gdi;
  auto dc = FindDC(hdc);
  if (!dc) return nullptr;
  auto held = gdi::FindObject(object);
  if (!held) return nullptr;
  auto swap = [&](HGDIOBJ& handle, auto& slot, auto value) {
    HGDIOBJ previous = handle;
    handle = object;
    slot = std::move(value);
    return previous;
  };
  if (auto* font = std::get_if<std::shared_ptr<gdi::Font>>(&*held)) {
    return swap(dc->fontHandle, dc->font, *font);
  }
  if (auto* brush = std::get_if<std::shared_ptr<gdi::Brush>>(&*held)) {
    return swap(dc->brushHandle, dc->brush, *brush);
  }
  if (auto* bitmap = std::get_if<std::shared_ptr<gdi::Bitmap>>(&*held)) {
    if (!dc->memory) return nullptr;  // only a memory DC draws into a bitmap
    return swap(dc->bitmapHandle, dc->bitmap, *bitmap);
  }
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  namespace gdi = handheld::gdi;
  if (gdi::IsStockObject(object)) return TRUE;  // stock objects stay
  auto held = gdi::FindObject(object);
  if (!held) return FALSE;
  // DCs and icons have their own ways to end.
  if (std::holds_alternative<std::shared_ptr<gdi::DeviceContext>>(*held) ||
      std::holds_alternative<std::shared_ptr<gdi::Icon>>(*held)) {
    return FALSE;
  }
  return gdi::RemoveObject(object) ? TRUE : FALSE;
}

int SetBkMode(HDC hdc, int mode) {
  auto dc = FindDC(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

int GetBkMode(HDC hdc) {
  auto dc = FindDC(hdc);
  return dc ? dc->bkMode : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  auto dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  const COLORREF previous = dc->textColor;
  dc->textColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF GetTextColor(HDC hdc) {
  auto dc = FindDC(hdc);
  return dc ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  auto dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  const COLORREF previous = dc->bkColor;
  dc->bkColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF GetBkColor(HDC hdc) {
  auto dc = FindDC(hdc);
  return dc ? dc->bkColor : CLR_INVALID;
}
