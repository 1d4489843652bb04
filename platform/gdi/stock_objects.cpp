// GetStockObject, GetSysColor, GetSysColorBrush: the classic grey 3D look of the handheld.
#include "gdi/stock_objects.h"

#include <array>
#include <cstring>
#include <memory>

#include "base/ui_state.h"
#include "gdi/font.h"
#include "gdi/object_table.h"

namespace handheld::gdi {
namespace {

constexpr int kSysColorCount = 31;

constexpr std::optional<COLORREF> SysColorValue(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME:
      return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT:
      return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_BTNFACE:
      return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
      return RGB(128, 128, 128);
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT:
      return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
      return RGB(0, 0, 0);
    case COLOR_3DLIGHT:
      return RGB(223, 223, 223);
    default:
      return std::nullopt;
  }
}

HGDIOBJ StockBrush(COLORREF color, bool hollow = false) {
  return AddObject(std::make_shared<Brush>(Brush{color, hollow}), true);
}

HGDIOBJ StockFont() {
  LOGFONTW font{};
  font.lfHeight = 13;
  font.lfWeight = FW_NORMAL;
  const char16_t face[] = u"sans-serif";
  std::memcpy(font.lfFaceName, face, sizeof face);
  return AddObject(std::make_shared<Font>(font), true);
}

struct StockObjects {
  std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> objects{};
  std::array<HBRUSH, kSysColorCount> sysBrushes{};
  HBITMAP defaultBitmap = nullptr;

  StockObjects() {
    objects[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192));
    objects[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64));
    objects[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0));
    objects[NULL_BRUSH] = StockBrush(0, true);
    objects[SYSTEM_FONT] = StockFont();
    objects[DEFAULT_GUI_FONT] = StockFont();
    for (int i = 0; i < kSysColorCount; ++i) {
      if (auto color = SysColorValue(i)) sysBrushes[i] = static_cast<HBRUSH>(StockBrush(*color));
    }
    auto bitmap = std::make_shared<Bitmap>(Bitmap{1, 1, {0}});
    defaultBitmap = static_cast<HBITMAP>(AddObject(std::move(bitmap), true));
  }
};

// Made on first use in each UI state, as the table that holds them is.
const StockObjects& Stock() {
  return Ui().Get<StockObjects>();
}

}  // namespace

std::optional<Brush> BrushOf(HBRUSH brush) {
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= kSysColorCount) {
    auto color = SysColorValue(static_cast<int>(value) - 1);
    if (!color) return std::nullopt;
    return Brush{*color};
  }
  auto held = Find<Brush>(brush);
  if (!held) return std::nullopt;
  return *held;
}

HBITMAP DefaultBitmap() {
  return Stock().defaultBitmap;
}

}  // namespace handheld::gdi

HGDIOBJ GetStockObject(int index) {
  const auto& objects = handheld::gdi::Stock().objects;
  if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
  return objects[index];
}

COLORREF GetSysColor(int index) {
  return handheld::gdi::SysColorValue(index).value_or(RGB(0, 0, 0));
}

HBRUSH GetSysColorBrush(int index) {
  const auto& brushes = handheld::gdi::Stock().sysBrushes;
  if (index < 0 || index >= static_cast<int>(brushes.size())) return nullptr;
  return brushes[index];
}
