// The number every control of the sheet carries in its per-window user data:
// category * 100 + row.
#pragma once

#include <cstdint>

using ControlTag = std::int32_t;

inline constexpr ControlTag TAG_PLAIN = 0;
inline constexpr ControlTag TAG_EMPHASIS = 1;
inline constexpr ControlTag TAG_HINT = 2;  // the hint line under the total
inline constexpr ControlTag TAG_TO_PERFORMANCE_BASE = 100;
inline constexpr ControlTag TAG_TO_POINTS_BASE = 200;
inline constexpr ControlTag TAG_PAGE_TOGGLE = 300;
