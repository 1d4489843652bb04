// The one table of GDI objects: brushes, fonts, bitmaps, icons and device contexts share a
// handle space. Handles are ids that are never reused; objects are kept by shared ownership so
// that a DC still holding a deleted object keeps drawing with it. The table belongs to the UI
// state: ResetPlatform frees every object in it, stock objects included (they are made again
// on first use).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "win_gdi.h"

namespace handheld::gdi {

struct Brush {
  COLORREF color = 0;
  bool hollow = false;  // NULL_BRUSH: fills nothing
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top-down
};

struct Icon {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

class Font;
struct DeviceContext;

using Object = std::variant<std::shared_ptr<Brush>, std::shared_ptr<Font>, std::shared_ptr<Bitmap>,
                            std::shared_ptr<Icon>, std::shared_ptr<DeviceContext>>;

// Returns the new object's handle. A stock object is never removed.
void* AddObject(Object object, bool stock = false);
std::optional<Object> FindObject(const void* handle);
bool IsStockObject(const void* handle);
// False for a stock object or an unknown handle.
bool RemoveObject(const void* handle);

template <class T>
std::shared_ptr<T> Find(const void* handle) {
  auto object = FindObject(handle);
  if (!object) return nullptr;
  auto* held = std::get_if<std::shared_ptr<T>>(&*object);
  return held ? *held : nullptr;
}

}  // namespace handheld::gdi
