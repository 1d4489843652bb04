// Bitmaps, memory DCs, BitBlt and icons.
#include "gdi/gdi_objects.h"
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

// Checks bitmaps and icons made from pixel vectors, by copying them to the screen through a memory
// DC, drawing into them or reading them back. Screen results are judged by counting pixels that
// differ from black, so source pixels must not be black themselves.
class BitmapTest : public GdiTest {};

// Gives distinct, non-black pixels, so a misplaced one shows: index 0 is 0x100000, index 1 is
// 0x200101. Counts above 15 would overflow the red byte.
std::vector<std::uint32_t> Numbered(int count) {
  std::vector<std::uint32_t> pixels;
  for (int i = 0; i < count; ++i) pixels.push_back(0x100000u * (i + 1) + 0x0101u * i);
  return pixels;
}

TEST_F(BitmapTest, BitBltCopiesABitmapIntoTheClip) {
  const auto pixels = Numbered(12);
  HBITMAP bitmap = CreateBitmapFromPixels(4, 3, pixels);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 4);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 24);

  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ original = SelectObject(memory, bitmap);
  EXPECT_NE(original, nullptr);
  // The DC's origin is (50, 60), and the clip's right edge is exclusive: columns 50 to 52 remain,
  // so 3 x 3 = 9 pixels arrive.
  ScreenDC screen(POINT{50, 60}, RECT{50, 60, 53, 70});  // clip cuts the last column
  EXPECT_TRUE(BitBlt(screen, 0, 0, 4, 3, memory, 0, 0, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(50 + x, 60 + y), pixels[y * 4 + x]);
  }
  EXPECT_EQ(At(53, 60), Pixel(0, 0, 0));
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 9);

  // From an offset in the source, and only what the source holds.
  FillScreen(Pixel(0, 0, 0));
  // Starting at (2, 1) in a 4 x 3 source leaves two columns and two rows, so only 4 of the 100
  // requested pixels are written.
  EXPECT_TRUE(BitBlt(screen, 0, 0, 10, 10, memory, 2, 1, SRCCOPY));
  EXPECT_EQ(At(50, 60), pixels[1 * 4 + 2]);
  EXPECT_EQ(At(51, 61), pixels[2 * 4 + 3]);
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 4);

  EXPECT_FALSE(BitBlt(screen, 0, 0, 4, 3, memory, 0, 0, 0x00FF0062));
  EXPECT_EQ(SelectObject(screen, bitmap), nullptr);  // only a memory DC takes a bitmap
  // Selecting the original back returns our bitmap and frees it from the DC before both are
  // deleted. The second DeleteDC must fail because the handle is gone.
  EXPECT_EQ(SelectObject(memory, original), static_cast<HGDIOBJ>(bitmap));
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_FALSE(DeleteDC(memory));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(BitmapTest, MemoryDCDrawsIntoItsBitmap) {
  HBITMAP bitmap = CreateBitmapFromPixels(8, 8, std::vector<std::uint32_t>(64, 0xFFFFFF));
  HDC memory = CreateCompatibleDC(nullptr);
  SelectObject(memory, bitmap);
  // Reaches far past the 8 x 8 bitmap, so the fill must stop at its edge; reading (8, 8), just
  // outside, gives the invalid colour.
  const RECT r{2, 2, 100, 100};
  FillRect(memory, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(memory, 7, 7), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(memory, 8, 8), 0xFFFFFFFFu);
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 0);  // the screen is not touched
  DeleteDC(memory);
  DeleteObject(bitmap);
}

TEST_F(BitmapTest, BadPixelsMakeNoObject) {
  EXPECT_EQ(CreateBitmapFromPixels(0, 3, {}), nullptr);
  // Three pixels cannot fill 2 x 2. The zero width above is refused even though its empty vector
  // matches the size.
  EXPECT_EQ(CreateBitmapFromPixels(2, 2, {1, 2, 3}), nullptr);
  EXPECT_EQ(CreateIconFromPixels(-1, 1, {1}), nullptr);
  EXPECT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(0x99), 0, nullptr), 0);
}

TEST_F(BitmapTest, IconKeepsItsPixels) {
  const auto argb = Numbered(6);
  HICON icon = CreateIconFromPixels(3, 2, argb);
  int width = 0, height = 0;
  std::vector<std::uint32_t> back;
  ASSERT_TRUE(GetIconPixels(icon, &width, &height, &back));
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(back, argb);
  // Neither a null handle nor one of another object kind, here a brush, passes for an icon.
  EXPECT_FALSE(GetIconPixels(nullptr, &width, &height, &back));
  EXPECT_FALSE(
      GetIconPixels(reinterpret_cast<HICON>(GetStockObject(WHITE_BRUSH)), &width, &height, &back));
}

}  // namespace
}  // namespace handheld::testing
