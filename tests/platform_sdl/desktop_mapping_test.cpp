// The desktop window's arithmetic: scale settings, window-to-screen points, the changes of a
// frame, nearest-neighbour scaling into a pitched surface.
#include "backend/desktop_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace handheld {
namespace {

TEST(DesktopMapping, ScaleSettings) {
  EXPECT_EQ(ParseScale("1"), 1);
  EXPECT_EQ(ParseScale("2"), 2);
  EXPECT_EQ(ParseScale("8"), 8);
  for (const char* bad : {"", "0", "9", "-1", "2x", " 2", "2.5", "abc", "99999999999"}) {
    EXPECT_EQ(ParseScale(bad), std::nullopt) << '"' << bad << '"';
  }
}

TEST(DesktopMapping, WindowPointsMapToTheScreenPixelUnderThem) {
  struct Case {
    int x, y, scale;
    LONG screenX, screenY;
  } cases[] = {{0, 0, 2, 0, 0},         {1, 1, 2, 0, 0},          {2, 3, 2, 1, 1},
               {479, 639, 2, 239, 319}, {80, 146, 2, 40, 73},     {121, 221, 3, 40, 73},
               {-1, -7, 2, 0, 0},       {480, 640, 2, 239, 319},  {5000, 100, 3, 239, 33},
               {239, 319, 1, 239, 319}, {1919, 2559, 8, 239, 319}};
  for (const Case& c : cases) {
    const POINT p = ScreenPointFromWindow(c.x, c.y, c.scale);
    EXPECT_EQ(p.x, c.screenX) << c.x << "," << c.y << " at " << c.scale;
    EXPECT_EQ(p.y, c.screenY) << c.x << "," << c.y << " at " << c.scale;
  }
}

// The kept copy takes the frame's pixels inside the area only, and the rectangle returned is
// the smallest around the pixels that differed there.
TEST(DesktopMapping, KeepChangesTakesTheAreaAndNamesWhatDiffered) {
  Framebuffer before;
  before.width = 8;
  before.height = 6;
  before.pixels.assign(48, 0x111111);
  Framebuffer frame = before;
  frame.pixels[1 * 8 + 2] = 0x222222;  // (2, 1)
  frame.pixels[3 * 8 + 5] = 0x333333;  // (5, 3)
  frame.pixels[5 * 8 + 7] = 0x444444;  // (7, 5)
  const struct {
    RECT area;
    RECT changed;
  } cases[] = {
      {{0, 0, 8, 6}, {2, 1, 8, 6}},     // all three
      {{0, 0, 6, 4}, {2, 1, 6, 4}},     // the first two
      {{3, 0, 8, 4}, {5, 3, 6, 4}},     // one
      {{0, 2, 5, 6}, {}},               // painted, but nothing differs
      {{-3, -3, 20, 2}, {2, 1, 3, 2}},  // clipped to the frame
      {{6, 5, 9, 9}, {7, 5, 8, 6}},     // the corner
  };
  for (const auto& c : cases) {
    Framebuffer kept = before;
    const RECT changed = KeepChanges(kept, frame, c.area);
    EXPECT_EQ(changed.left, c.changed.left) << c.area.left << "," << c.area.top;
    EXPECT_EQ(changed.top, c.changed.top) << c.area.left << "," << c.area.top;
    EXPECT_EQ(changed.right, c.changed.right) << c.area.left << "," << c.area.top;
    EXPECT_EQ(changed.bottom, c.changed.bottom) << c.area.left << "," << c.area.top;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool inside =
            x >= c.area.left && x < c.area.right && y >= c.area.top && y < c.area.bottom;
        EXPECT_EQ(kept.At(x, y), (inside ? frame : before).At(x, y)) << x << "," << y;
      }
    }
  }
}

// Each area's pixels land in scale x scale blocks from `out` on; nothing beyond the area (a
// row's padding, the pixels of the rest of the frame) is written.
TEST(DesktopMapping, ScaleAreaFillsEachBlockOfTheAreaOnly) {
  Framebuffer frame;
  frame.width = 3;
  frame.height = 2;
  frame.pixels = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
  constexpr std::uint32_t kPad = 0xDEADBEEF;
  const struct {
    RECT area;
    RECT written;  // screen pixels whose blocks are written, the rest keeps kPad
  } cases[] = {
      {{0, 0, 3, 2}, {0, 0, 3, 2}},    // the whole frame
      {{1, 1, 3, 2}, {1, 1, 3, 2}},    // the lower right corner
      {{2, 0, 3, 1}, {2, 0, 3, 1}},    // one pixel
      {{-4, -1, 9, 1}, {0, 0, 3, 1}},  // beyond the frame: clipped
  };
  // 2, the default scale, has a loop of its own.
  for (const int scale : {2, 3}) {
    const int pitchPixels = 3 * scale + 2;  // surfaces may pad their rows
    for (const auto& c : cases) {
      std::vector<std::uint32_t> out(static_cast<std::size_t>(pitchPixels) * 2 * scale, kPad);
      std::uint32_t* corner = out.data() +
                              static_cast<std::size_t>(c.written.top) * scale * pitchPixels +
                              static_cast<std::size_t>(c.written.left) * scale;
      ScaleArea(frame, c.area, scale, corner, pitchPixels * 4);
      for (int y = 0; y < 2 * scale; ++y) {
        for (int x = 0; x < pitchPixels; ++x) {
          const bool inside = x < 3 * scale && x / scale >= c.written.left &&
                              x / scale < c.written.right && y / scale >= c.written.top &&
                              y / scale < c.written.bottom;
          const std::uint32_t want = inside ? frame.At(x / scale, y / scale) : kPad;
          EXPECT_EQ(out[static_cast<std::size_t>(y) * pitchPixels + x], want)
              << c.area.left << "," << c.area.top << ": " << x << "," << y << " at " << scale;
        }
      }
    }
  }
}

}  // namespace
}  // namespace handheld
