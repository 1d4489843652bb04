// Bitmaps and icons made from decoded pixels (the resource readers decode, GDI keeps them).
#pragma once

#include <cstdint>
#include <vector>

#include "win_types.h"

namespace handheld {

// rgb: width * height pixels 0x00RRGGBB, rows top-down.
HBITMAP CreateBitmapFromPixels(int width, int height, std::vector<std::uint32_t> rgb);
// argb: width * height pixels 0xAARRGGBB (alpha 0 where the mask is set), rows top-down.
HICON CreateIconFromPixels(int width, int height, std::vector<std::uint32_t> argb);
bool GetIconPixels(HICON icon, int* width, int* height, std::vector<std::uint32_t>* argb);

}  // namespace handheld
