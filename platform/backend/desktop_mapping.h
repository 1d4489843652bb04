// The arithmetic between the handheld screen and the desktop window, free of SDL so that it can
// be checked on its own: scale settings, point mapping, the changes of a frame,
// nearest-neighbour scaling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "handheld/screen.h"

namespace handheld {

inline constexpr int kDefaultScale = 2;
inline constexpr int kMaxScale = 8;

// The scale named by a setting such as HANDHELD_SCALE: a whole number from 1 to kMaxScale.
// Anything else (empty, not a number, out of range) gives no value.
std::optional<int> ParseScale(std::string_view setting);

// The screen pixel under a window pixel at `scale`, clamped to the screen (a held button may
// drag the pointer outside the window).
POINT ScreenPointFromWindow(int windowX, int windowY, int scale);

// Brings the pixels of `area` of `kept` (a copy of an earlier frame, the same size as `frame`)
// up to `frame`, and returns the smallest rectangle holding every pixel that differed: empty
// when none did. Both are clipped to the frame.
RECT KeepChanges(Framebuffer& kept, const Framebuffer& frame, const RECT& area);

// Writes the pixels of `area` of `frame` (clipped to the frame) scaled by `scale` into 32-bit
// 0x00RRGGBB pixels whose rows are `pitchBytes` apart; `out` is where the area's top-left
// corner goes and has room for the area's height * scale rows of its width * scale pixels.
void ScaleArea(const Framebuffer& frame, const RECT& area, int scale, std::uint32_t* out,
               int pitchBytes);

}  // namespace handheld
