// Statics: text on the parent's brush in the hook's colour and font, word wrap, alignment,
// and bitmaps that size the control.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "controls_fixture.h"
#include "gdi/gdi_objects.h"
#include "handheld/resource_module.h"

namespace controls_test {
namespace {

using StaticTest = ControlsTest;

bool IsBackground(std::uint32_t p) {
  return p == Pixel(kBackground);
}
bool IsInk(std::uint32_t p) {
  return p != Pixel(kBackground);
}

TEST_F(StaticTest, TextOnParentBrushInHookColourAndFont) {
  const std::u16string label = u"Long jump (ft)";
  HWND labelWindow = Create(u"STATIC", label.c_str(), WS_VISIBLE, 5, 10, 105, 20);
  Idle();
  Snapshot("static-label");
  const int all = 105 * 20;
  const int background = Count(labelWindow, IsBackground);
  EXPECT_GT(background, all / 2);
  EXPECT_GT(Count(labelWindow, [](std::uint32_t p) { return p == Pixel(kHookText); }), 0);
  // Transparent mode: no opaque character cells in the DC's default white.
  EXPECT_EQ(Count(labelWindow, [](std::uint32_t p) { return p == 0xFFFFFFu; }), 0);

  // Drawn at the top left, in the hook's 12-pixel font.
  const RECT ink = Bounds(labelWindow, IsInk);
  EXPECT_LE(ink.left, 2);
  EXPECT_LE(ink.bottom, 12);
  EXPECT_LE(ink.right, HookTextWidth(label) + 1);
  EXPECT_GE(ink.right, HookTextWidth(label) - 3);
}

TEST_F(StaticTest, WordsPastTheRightEdgeWrap) {
  HWND label = Create(u"STATIC", u"one two three four five", WS_VISIBLE, 5, 10, 60, 40);
  Idle();
  Snapshot("static-wrap");
  const RECT firstLine{0, 0, 60, 12};
  const RECT secondLine{0, 12, 60, 24};
  EXPECT_GT(Count(label, IsInk, &firstLine), 0);
  EXPECT_GT(Count(label, IsInk, &secondLine), 0);
  // Wrapped at a space: the first line holds whole words only.
  EXPECT_LE(Bounds(label, IsInk, &firstLine).right, HookTextWidth(u"one two") + 1);
}

struct AlignCase {
  const char* name;
  DWORD style;
  double position;  // of the text in the free room: 0 left, 0.5 centre, 1 right
};

void PrintTo(const AlignCase& c, std::ostream* out) {
  *out << c.name;
}

class StaticAlignTest : public ControlsTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(StaticAlignTest, PlacesTextByStyle) {
  constexpr int kWidth = 100;
  HWND label = Create(u"STATIC", u"0", WS_VISIBLE | GetParam().style, 5, 10, kWidth, 20);
  Idle();
  const RECT ink = Bounds(label, IsInk);
  const int textWidth = HookTextWidth(u"0");
  const double expected = textWidth / 2.0 + GetParam().position * (kWidth - textWidth);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, expected, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticAlignTest,
                         ::testing::Values(AlignCase{"Left", SS_LEFT, 0.0},
                                           AlignCase{"Center", SS_CENTER, 0.5},
                                           AlignCase{"Right", SS_RIGHT, 1.0}));

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 3 x 2 four-bit bitmap resource: top row red, bottom row blue.
std::vector<std::uint8_t> TwoRowBitmap() {
  std::vector<std::uint8_t> dib;
  for (std::uint32_t field : {40u, 3u, 2u}) PutWord(dib, field, 4);
  PutWord(dib, 1, 2);  // planes
  PutWord(dib, 4, 2);  // bits per pixel
  for (int i = 0; i < 6; ++i) PutWord(dib, 0, 4);
  PutWord(dib, 0x00FF0000, 4);  // index 0: red (blue, green, red, reserved)
  PutWord(dib, 0x000000FF, 4);  // index 1: blue
  for (int i = 2; i < 16; ++i) PutWord(dib, 0, 4);
  for (std::uint8_t b : {0x11, 0x10, 0x00, 0x00}) dib.push_back(b);  // bottom row first
  for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00}) dib.push_back(b);
  return dib;
}

TEST_F(StaticTest, BitmapStaticSizesItselfToItsBitmap) {
  const std::vector<std::uint8_t> dib = TwoRowBitmap();
  const handheld::ResourceEntry entries[] = {{2, 102, 0x0409, dib.data(), dib.size()}};
  const handheld::ResourceModule module{entries, 1};
  HWND picture =
      CreateWindowExW(0, u"STATIC", MAKEINTRESOURCE(102), WS_CHILD | WS_VISIBLE | SS_BITMAP, 10, 20,
                      0, 0, parent_, nullptr, handheld::InstanceOf(module), nullptr);
  ASSERT_NE(picture, nullptr);
  Idle();
  RECT client{};
  GetClientRect(picture, &client);
  EXPECT_EQ(client.right, 3);
  EXPECT_EQ(client.bottom, 2);
  EXPECT_EQ(PixelOf(picture, 0, 0), 0xFF0000u);
  EXPECT_EQ(PixelOf(picture, 2, 1), 0x0000FFu);
  EXPECT_NE(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);

  HBITMAP green = handheld::CreateBitmapFromPixels(5, 4, std::vector<std::uint32_t>(20, 0x00C000));
  const auto previous = reinterpret_cast<HBITMAP>(
      SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(green)));
  EXPECT_NE(previous, nullptr);
  EXPECT_NE(previous, green);
  Idle();
  GetClientRect(picture, &client);
  EXPECT_EQ(client.right, 5);
  EXPECT_EQ(client.bottom, 4);
  EXPECT_EQ(PixelOf(picture, 4, 3), 0x00C000u);
  RECT onScreen{};
  GetWindowRect(picture, &onScreen);
  EXPECT_EQ(onScreen.left, 10);
  EXPECT_EQ(onScreen.top, 26 + 20);

  DestroyWindow(picture);
  DeleteObject(previous);
  DeleteObject(green);
}

}  // namespace
}  // namespace controls_test
