// The X11 presenter's split of a changed area: rows of one colour become fills, the rest
// images, together the area's pixels exactly; fills go first, then the smaller images.
#include "backend/x11/x11_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace handheld {
namespace {

constexpr std::uint32_t kSheet = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x000080;

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What the window shows after the pieces: fills painted with their colour, images copied from
// the frame; pixels no piece covers keep `blank`.
Framebuffer Replay(const Framebuffer& frame, const std::vector<AreaPiece>& pieces,
                   std::uint32_t blank, int* covered) {
  Framebuffer shown = frame;
  std::fill(shown.pixels.begin(), shown.pixels.end(), blank);
  *covered = 0;
  for (const AreaPiece& piece : pieces) {
    for (LONG y = piece.rect.top; y < piece.rect.bottom; ++y) {
      for (LONG x = piece.rect.left; x < piece.rect.right; ++x) {
        shown.pixels[static_cast<std::size_t>(y) * frame.width + x] =
            piece.fill ? piece.colour : frame.At(x, y);
        ++*covered;
      }
    }
  }
  return shown;
}

// The band the keypad leaves: the sheet's colour with a line of text and a rule across it.
Framebuffer KeypadBand() {
  Framebuffer frame;
  std::fill(frame.pixels.begin(), frame.pixels.end(), kSheet);
  for (int x = 10; x < 60; x += 3)
    frame.pixels[static_cast<std::size_t>(240) * frame.width + x] = kInk;
  for (int x = 0; x < frame.width; ++x)
    frame.pixels[static_cast<std::size_t>(250) * frame.width + x] = kInk;
  return frame;
}

TEST(X11Pieces, UniformRowsArriveAsFillsAndTheAreaKeepsItsPixels) {
  const Framebuffer frame = KeypadBand();
  struct Case {
    RECT area;
    std::vector<AreaPiece> expected;
  } cases[] = {
      // The whole band: sheet rows, the text row as an image, sheet, the rule as a fill, sheet.
      {RECT{0, 214, 240, 294},
       {{RECT{0, 214, 240, 240}, true, kSheet},
        {RECT{0, 240, 240, 241}, false, 0},
        {RECT{0, 241, 240, 250}, true, kSheet},
        {RECT{0, 250, 240, 251}, true, kInk},
        {RECT{0, 251, 240, 294}, true, kSheet}}},
      // Beside the text its row is one colour too.
      {RECT{100, 230, 200, 260},
       {{RECT{100, 230, 200, 250}, true, kSheet},
        {RECT{100, 250, 200, 251}, true, kInk},
        {RECT{100, 251, 200, 260}, true, kSheet}}},
      // Clipped to the screen; a one-pixel area is a fill.
      {RECT{-5, 318, 300, 400}, {{RECT{0, 318, 240, 320}, true, kSheet}}},
      {RECT{11, 240, 12, 241}, {{RECT{11, 240, 12, 241}, true, kSheet}}},
      {RECT{10, 240, 10, 250}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<AreaPiece> pieces = SplitUniformRows(frame, c.area);
    ASSERT_EQ(pieces.size(), c.expected.size()) << c.area.left << ',' << c.area.top;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(Same(pieces[i].rect, c.expected[i].rect)) << i;
      EXPECT_EQ(pieces[i].fill, c.expected[i].fill) << i;
      if (c.expected[i].fill) {
        EXPECT_EQ(pieces[i].colour, c.expected[i].colour) << i;
      }
    }
    // Replayed on a window of another colour, the area shows the frame's pixels, each once.
    int covered = 0;
    const Framebuffer shown = Replay(frame, pieces, 0x123456, &covered);
    const RECT clipped{std::max<LONG>(c.area.left, 0), std::max<LONG>(c.area.top, 0),
                       std::min<LONG>(c.area.right, kScreenWidth),
                       std::min<LONG>(c.area.bottom, kScreenHeight)};
    EXPECT_EQ(covered, (clipped.right - clipped.left) * (clipped.bottom - clipped.top));
    for (LONG y = clipped.top; y < clipped.bottom; ++y) {
      for (LONG x = clipped.left; x < clipped.right; ++x) {
        ASSERT_EQ(shown.At(x, y), frame.At(x, y)) << x << ',' << y;
      }
    }
  }
}

TEST(X11Pieces, FillsGoFirstThenTheSmallerImages) {
  std::vector<AreaPiece> pieces = {{RECT{0, 0, 240, 40}, false, 0},
                                   {RECT{0, 40, 240, 200}, true, kSheet},
                                   {RECT{20, 100, 120, 130}, false, 0},
                                   {RECT{0, 200, 240, 201}, true, kInk},
                                   {RECT{0, 0, 100, 30}, false, 0}};
  OrderCheapestFirst(pieces);
  const RECT order[] = {
      {0, 40, 240, 200}, {0, 200, 240, 201}, {20, 100, 120, 130}, {0, 0, 100, 30}, {0, 0, 240, 40}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(Same(pieces[i].rect, order[i])) << i;
  }
}

}  // namespace
}  // namespace handheld
