// The handheld screen: its size, the layer's fixed areas, and the framebuffer it is drawn in.
#pragma once

#include <cstdint>
#include <vector>

#include "win_types.h"

namespace handheld {

inline constexpr int kScreenWidth = 240;
inline constexpr int kScreenHeight = 320;
inline constexpr RECT kScreenRect{0, 0, 240, 320};
inline constexpr RECT kNavigationBarRect{0, 0, 240, 26};
inline constexpr RECT kWorkAreaRect{0, 26, 240, 320};
inline constexpr RECT kMenuBarRect{0, 294, 240, 320};
inline constexpr RECT kInputPanelRect{0, 214, 240, 294};
// Where boxes are placed: the work area above the menu bar.
inline constexpr RECT kBoxAreaRect{kWorkAreaRect.left, kWorkAreaRect.top, kWorkAreaRect.right,
                                   kMenuBarRect.top};
inline constexpr int kMenuItemHeight = 20;

// Pixels are 0x00RRGGBB, rows top-down.
struct Framebuffer {
  int width = kScreenWidth;
  int height = kScreenHeight;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight, 0);

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t ToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace handheld
