// Scale settings, point mapping and frame scaling of the desktop window.
#include "backend/desktop_mapping.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "win_rectangles.h"

namespace handheld {

std::optional<int> ParseScale(std::string_view setting) {
  int value = 0;
  const char* end = setting.data() + setting.size();
  auto [ptr, ec] = std::from_chars(setting.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 1 || value > kMaxScale) return std::nullopt;
  return value;
}

POINT ScreenPointFromWindow(int windowX, int windowY, int scale) {
  // Floor division, so that a pointer dragged just left of or above the window stays at 0.
  auto screen = [scale](int v, int limit) {
    const int q = v >= 0 ? v / scale : -((-v + scale - 1) / scale);
    return static_cast<LONG>(std::clamp(q, 0, limit - 1));
  };
  return POINT{screen(windowX, kScreenWidth), screen(windowY, kScreenHeight)};
}

RECT KeepChanges(Framebuffer& kept, const Framebuffer& frame, const RECT& area) {
  const int left = std::clamp(static_cast<int>(area.left), 0, frame.width);
  const int right = std::clamp(static_cast<int>(area.right), left, frame.width);
  const int top = std::clamp(static_cast<int>(area.top), 0, frame.height);
  const int bottom = std::clamp(static_cast<int>(area.bottom), top, frame.height);
  RECT changed{};
  const std::size_t width = static_cast<std::size_t>(right - left);
  for (int y = top; y < bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * frame.width + left;
    const std::uint32_t* now = frame.pixels.data() + row;
    std::uint32_t* before = kept.pixels.data() + row;
    if (std::memcmp(now, before, width * sizeof *now) == 0) continue;
    std::size_t first = 0;
    while (now[first] == before[first]) ++first;
    std::size_t last = width;
    while (now[last - 1] == before[last - 1]) --last;
    std::copy(now + first, now + last, before + first);
    const RECT span{left + static_cast<LONG>(first), y, left + static_cast<LONG>(last), y + 1};
    UnionRect(&changed, &changed, &span);
  }
  return changed;
}

void ScaleArea(const Framebuffer& frame, const RECT& area, int scale, std::uint32_t* out,
               int pitchBytes) {
  const int left = std::clamp(static_cast<int>(area.left), 0, frame.width);
  const int right = std::clamp(static_cast<int>(area.right), left, frame.width);
  const int top = std::clamp(static_cast<int>(area.top), 0, frame.height);
  const int bottom = std::clamp(static_cast<int>(area.bottom), top, frame.height);
  auto* base = reinterpret_cast<unsigned char*>(out);
  const std::size_t rowBytes =
      static_cast<std::size_t>(right - left) * scale * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y) {
    auto* first = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y - top) *
                                                              scale * pitchBytes);
    const std::uint32_t* src = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
    std::uint32_t* dst = first;
    if (scale == 2) {  // the default, in a loop the compiler can widen
      for (int x = left; x < right; ++x, dst += 2) dst[0] = dst[1] = src[x];
    } else {
      for (int x = left; x < right; ++x, dst += scale) std::fill_n(dst, scale, src[x]);
    }
    // The other rows of this screen row are copies of the first.
    for (int k = 1; k < scale; ++k) {
      std::memcpy(
          reinterpret_cast<unsigned char*>(first) + static_cast<std::size_t>(k) * pitchBytes, first,
          rowBytes);
    }
  }
}

}  // namespace handheld
