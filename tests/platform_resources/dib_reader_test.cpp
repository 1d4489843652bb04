/*
 * Builds bitmaps byte by byte in memory and checks that ReadDib either turns them into 0xRRGGBB
 * pixels with the top row first or refuses them. WellFormedCases supplies images at 1, 4, 8 and 24
 * bits, stored bottom-up or top-down, and one loop compares each with the rows expected on screen.
 * A hand-written header and a table of malformed images cover the remaining rules: header size,
 * plane count, compression, depth, dimensions, palette range and data length.
 */
#include <gtest/gtest.h>

#include <climits>

#include "resource_bytes.h"

namespace {

using handheld::ReadDib;
using resource_bytes::AppendPalette;
using resource_bytes::InfoHeader;
using resource_bytes::PaletteColour;
using resource_bytes::View;
using resource_bytes::Writer;

// Three pixels wide, so that every depth pads its rows; two rows, so that the order shows.
// `top` and `bottom` are the rows as seen, as palette indexes or, at 24 bits, colours.
struct DibCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint32_t> top, bottom;
  // When true, `top` and `bottom` go through PaletteColour before the comparison; when false, they
  // are compared as they stand.
  bool paletted = true;
};

std::vector<DibCase> WellFormedCases() {
  std::vector<DibCase> cases;
  {
    // The colours-used field is left at 0, which stands for the full table of the depth: 2 entries
    // at 1 bit, 16 at 4 bits. Pixels are taken from the highest bit down, so 0b10100000 reads as
    // 1, 0, 1.
    Writer w = InfoHeader(3, 2, 1);
    AppendPalette(w, 2);
    w.Byte(0b10100000).Byte(0).Byte(0).Byte(0);  // stored first: the bottom row
    w.Byte(0b01000000).Byte(0).Byte(0).Byte(0);
    cases.push_back({"1 bit, bottom-up", w.Bytes(), {0, 1, 0}, {1, 0, 1}});
  }
  {
    Writer w = InfoHeader(3, 2, 4);
    AppendPalette(w, 16);
    w.Byte(0x12).Byte(0x30).Byte(0).Byte(0);  // high nibble = left pixel
    w.Byte(0x45).Byte(0x6F).Byte(0).Byte(0);
    cases.push_back({"4 bits, 16 colours, bottom-up", w.Bytes(), {4, 5, 6}, {1, 2, 3}});
  }
  {
    // A negative height marks rows stored top-down; the decoded height is still 2. With 7 entries
    // the pixels start at 40 + 7 * 4 = 68, not at the 104 of a full 16-colour table.
    Writer w = InfoHeader(3, -2, 4, 7);
    AppendPalette(w, 7);
    w.Byte(0x12).Byte(0x30).Byte(0).Byte(0);  // stored first: the top row
    w.Byte(0x45).Byte(0x60).Byte(0).Byte(0);
    cases.push_back({"4 bits, 7 colours used, top-down", w.Bytes(), {1, 2, 3}, {4, 5, 6}});
  }
  {
    Writer w = InfoHeader(3, 2, 8, 200);
    AppendPalette(w, 200);
    // Index 199 is the last one that a 200-entry palette allows.
    w.Byte(7).Byte(199).Byte(0).Byte(0);
    w.Byte(3).Byte(2).Byte(1).Byte(0);
    cases.push_back({"8 bits, 200 colours used", w.Bytes(), {3, 2, 1}, {7, 199, 0}});
  }
  {
    // Nine bytes of pixels are padded to a row of 12. Each pixel is stored blue, green, red, so 01
    // 02 03 becomes 0x030201.
    Writer w = InfoHeader(3, -2, 24);
    w.Byte(0x01).Byte(0x02).Byte(0x03).Byte(0x04).Byte(0x05).Byte(0x06);
    w.Byte(0x07).Byte(0x08).Byte(0x09).Byte(0).Byte(0).Byte(0);
    w.Byte(0xFF).Byte(0).Byte(0).Byte(0).Byte(0xFF).Byte(0);
    w.Byte(0).Byte(0).Byte(0xFF).Byte(0).Byte(0).Byte(0);
    cases.push_back({"24 bits, top-down",
                     w.Bytes(),
                     {0x030201, 0x060504, 0x090807},
                     {0x0000FF, 0x00FF00, 0xFF0000},
                     false});
  }
  {
    // A 24-bit bitmap may carry a colour table; it is read past.
    Writer w = InfoHeader(3, 2, 24, 2);
    // These 8 bytes move the pixels from offset 40 to 48; a reader that ignored them would decode
    // palette entries as pixels.
    AppendPalette(w, 2);
    w.Byte(0x10).Byte(0x20).Byte(0x30).Append(std::vector<std::uint8_t>(9, 0));
    w.Byte(0x40).Byte(0x50).Byte(0x60).Append(std::vector<std::uint8_t>(9, 0));
    cases.push_back({"24 bits with a colour table, bottom-up",
                     w.Bytes(),
                     {0x605040, 0, 0},
                     {0x302010, 0, 0},
                     false});
  }
  return cases;
}

TEST(ReadDib, DecodesEachDepthInRowOrder) {
  for (const DibCase& c : WellFormedCases()) {
    SCOPED_TRACE(c.what);
    const auto image = ReadDib(View(c.bytes));
    // A failed ASSERT leaves the whole test, not just this case, so the dereferences below are not
    // reached without an image.
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 2);
    for (int x = 0; x < 3; ++x) {
      const auto colour = [&](std::uint32_t v) { return c.paletted ? PaletteColour(v) : v; };
      EXPECT_EQ(image->pixels[x], colour(c.top[x])) << "top, x " << x;
      // Decoded rows have no padding, so the bottom row starts at index 3, the width, whichever
      // row was stored first.
      EXPECT_EQ(image->pixels[3 + x], colour(c.bottom[x])) << "bottom, x " << x;
    }
  }
}

TEST(ReadDib, ReadsPastALargerInfoHeader) {
  // Written by hand because InfoHeader is fixed at 40 bytes. The first field says 44, so the pixel
  // is at offset 44; a reader that assumed 40 would return 0xAAAAAA.
  Writer w;
  w.Dword(44).Dword(1).Dword(1).Word(1).Word(24).Dword(0).Dword(0).Dword(0).Dword(0).Dword(0);
  w.Dword(0).Dword(0xAAAAAAAA);  // four bytes of a newer header
  w.Byte(0x33).Byte(0x22).Byte(0x11).Byte(0);
  const auto image = ReadDib(View(w.Bytes()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{0x112233});
}

TEST(ReadDib, RejectsWhatItCannotDecode) {
  // The writer is taken by value, so adding pixel bytes leaves the caller's writer as it was.
  const auto withPixels = [](Writer w, std::size_t pixelBytes) {
    return w.Append(std::vector<std::uint8_t>(pixelBytes, 0)).Bytes();
  };
  Writer outOfPalette = InfoHeader(1, 1, 8, 2);
  AppendPalette(outOfPalette, 2);
  outOfPalette.Byte(5).Byte(0).Byte(0).Byte(0);
  // All 17 entries are present, so it is the count, above the 16 that 4 bits can index, that has
  // to be refused.
  Writer tooManyColours = InfoHeader(1, 1, 4, 17);
  AppendPalette(tooManyColours, 17);
  Writer shortHeader;
  shortHeader.Dword(39).Append(std::vector<std::uint8_t>(60, 0));

  // The last row is the exact boundary: 3 x 2 at 24 bits needs 2 * 12 = 24 bytes and gets 23.
  // INT_MIN is listed apart from INT_MAX because its magnitude does not fit in an int, so a plain
  // negation would overflow.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"run-length compression", withPixels(InfoHeader(1, 1, 24, 0, 1), 4)},
      {"two planes", withPixels(InfoHeader(1, 1, 24, 0, 0, 2), 4)},
      {"16 bits", withPixels(InfoHeader(1, 1, 16), 4)},
      {"32 bits", withPixels(InfoHeader(1, 1, 32), 4)},
      {"zero width", withPixels(InfoHeader(0, 1, 24), 4)},
      {"negative width", withPixels(InfoHeader(-1, 1, 24), 4)},
      {"zero height", withPixels(InfoHeader(1, 0, 24), 4)},
      {"index outside the palette", outOfPalette.Bytes()},
      {"more colours than the depth holds", withPixels(tooManyColours, 4)},
      {"header size below 40", shortHeader.Bytes()},
      // Huge sizes must fail on the byte count, before anything is allocated for them.
      {"huge height", withPixels(InfoHeader(1, INT_MAX, 24), 64)},
      {"most negative height", withPixels(InfoHeader(1, INT_MIN, 24), 64)},
      {"huge width", withPixels(InfoHeader(INT_MAX, 1, 24), 64)},
      {"huge both ways", withPixels(InfoHeader(INT_MAX, INT_MAX, 1), 64)},
      {"rows one byte short", withPixels(InfoHeader(3, 2, 24), 23)},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadDib(View(c.bytes))) << c.what;
}

}  // namespace
