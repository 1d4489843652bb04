// LoadIconW, LoadBitmapW and LoadCursorW: resources decoded and handed to GDI.
#include <algorithm>
#include <cstdint>

#include "gdi/gdi_objects.h"
#include "resources/resource_formats.h"
#include "resources/resource_ids.h"
#include "win_gdi.h"
#include "win_user.h"

namespace {

std::optional<WORD> ResourceNumber(LPCWSTR name) {
  if (name == nullptr || !IS_INTRESOURCE(name)) return std::nullopt;
  return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
}

// A group entry's width and height byte 0 stands for 256 pixels.
int Side(BYTE stored) {
  return stored == 0 ? 256 : stored;
}

int Area(const handheld::IconGroupEntry& entry) {
  return Side(entry.width) * Side(entry.height);
}

}  // namespace

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  const auto id = ResourceNumber(name);
  if (instance == nullptr || !id) return nullptr;
  const auto groupBytes = handheld::FindResourceBytes(instance, handheld::kIconGroupResource, *id);
  if (!groupBytes) return nullptr;
  const auto group = handheld::ReadIconGroup(*groupBytes);
  if (!group || group->empty()) return nullptr;
  // The largest image, the deepest colour among equals.
  const auto best =
      std::max_element(group->begin(), group->end(), [](const auto& a, const auto& b) {
        return Area(a) != Area(b) ? Area(a) < Area(b) : a.bitCount < b.bitCount;
      });
  const auto imageBytes = handheld::FindResourceBytes(instance, handheld::kIconResource, best->id);
  if (!imageBytes) return nullptr;
  auto image = handheld::ReadIconImage(*imageBytes);
  if (!image) return nullptr;
  return handheld::CreateIconFromPixels(image->width, image->height, std::move(image->pixels));
}

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  const auto id = ResourceNumber(name);
  if (instance == nullptr || !id) return nullptr;
  const auto bytes = handheld::FindResourceBytes(instance, handheld::kBitmapResource, *id);
  if (!bytes) return nullptr;
  auto image = handheld::ReadDib(*bytes);
  if (!image) return nullptr;
  return handheld::CreateBitmapFromPixels(image->width, image->height, std::move(image->pixels));
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  // The screen is worked with a stylus and the layer draws no pointer: the system arrow is a
  // handle that a window class can carry, nothing more.
  static HICON__ arrow{};
  if (instance == nullptr && name == IDC_ARROW) return &arrow;
  return nullptr;
}
