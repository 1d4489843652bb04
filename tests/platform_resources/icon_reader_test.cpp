/*
 * Checks the decoding of single icon images and of the directories that list them. An icon image
 * is an info header, colour rows and then a 1-bit mask, and the header's height counts both
 * halves. A decoded pixel has 0xFF in its top byte where the mask bit is 0, and 0 there where the
 * bit is 1.
 */
#include <gtest/gtest.h>

#include "resource_bytes.h"

namespace {

using handheld::ReadIconGroup;
using handheld::ReadIconImage;
using resource_bytes::AppendPalette;
using resource_bytes::InfoHeader;
using resource_bytes::PaletteColour;
using resource_bytes::View;
using resource_bytes::Writer;

// A 2 x 2 icon at 24 bits: colour rows of 6 bytes padded to 8, then mask rows of 4 bytes,
// both bottom-up. The mask hides the bottom right pixel.
std::vector<std::uint8_t> SmallIcon() {
  // Height 4 means two colour rows plus two mask rows, so the whole image is 40 + 16 + 8 = 64
  // bytes.
  Writer w = InfoHeader(2, 4, 24);
  w.Byte(0x03).Byte(0x02).Byte(0x01).Byte(0x06).Byte(0x05).Byte(0x04).Byte(0).Byte(0);
  w.Byte(0x09).Byte(0x08).Byte(0x07).Byte(0x0C).Byte(0x0B).Byte(0x0A).Byte(0).Byte(0);
  // The bottom row's mask comes first, and its second-highest bit belongs to x = 1. That pixel
  // decodes to 0x00040506: its colour stays, its top byte is 0.
  w.Byte(0b01000000).Byte(0).Byte(0).Byte(0);
  w.Byte(0b00000000).Byte(0).Byte(0).Byte(0);
  return w.Bytes();
}

TEST(ReadIconImage, DecodesColourAndMask) {
  const auto image = ReadIconImage(View(SmallIcon()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels,
            (std::vector<std::uint32_t>{0xFF070809, 0xFF0A0B0C, 0xFF010203, 0x00040506}));
}

TEST(ReadIconImage, DecodesAPalettedIconWhoseOnePixelIsMasked) {
  Writer w = InfoHeader(1, 2, 4);
  AppendPalette(w, 16);
  // The high nibble of 0xA0 selects palette entry 10, and the top bit of the mask byte 0x80 hides
  // that pixel.
  w.Byte(0xA0).Byte(0).Byte(0).Byte(0);
  w.Byte(0x80).Byte(0).Byte(0).Byte(0);
  const auto image = ReadIconImage(View(w.Bytes()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{PaletteColour(10)});
}

TEST(ReadIconImage, RejectsHeightsThatAreNotTwoBottomUpHalves) {
  // 64 bytes are more than the 16 + 8 that a valid 2 x 2 icon needs, so the refusal comes from the
  // height and not from missing data.
  auto withBody = [](Writer w) { return w.Append(std::vector<std::uint8_t>(64, 0)).Bytes(); };
  EXPECT_FALSE(ReadIconImage(View(withBody(InfoHeader(2, 3, 24)))));
  EXPECT_FALSE(ReadIconImage(View(withBody(InfoHeader(2, -4, 24)))));
  auto noMask = SmallIcon();
  // Keeps the header and both colour rows and cuts off the 8 mask bytes.
  noMask.resize(40 + 16);
  EXPECT_FALSE(ReadIconImage(View(noMask)));
}

TEST(ReadIconGroup, ReadsEveryEntry) {
  Writer w;
  w.Word(0).Word(1).Word(2);
  w.Byte(64).Byte(64).Byte(0).Byte(0).Word(1).Word(24).Dword(12840).Word(1);
  w.Byte(0).Byte(0).Byte(16).Byte(0).Word(1).Word(4).Dword(1000).Word(7);
  const auto group = ReadIconGroup(View(w.Bytes()));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[0].width, 64);
  EXPECT_EQ((*group)[0].height, 64);
  EXPECT_EQ((*group)[0].planes, 1);
  EXPECT_EQ((*group)[0].bitCount, 24);
  EXPECT_EQ((*group)[0].bytesInResource, 12840u);
  EXPECT_EQ((*group)[0].id, 1);
  EXPECT_EQ((*group)[1].colorCount, 16);
  EXPECT_EQ((*group)[1].id, 7);
}

TEST(ReadIconGroup, RejectsOtherTypesAndShortDirectories) {
  // `auto` makes a copy of the Writer, so entry outlives the temporary that the chain started
  // from. All three directories below share it and differ in their leading words.
  const auto entry = Writer().Byte(1).Byte(1).Byte(0).Byte(0).Word(1).Word(24).Dword(10).Word(1);
  EXPECT_FALSE(ReadIconGroup(View(Writer().Word(0).Word(2).Word(1).Append(entry.Bytes()).Bytes())))
      << "a cursor group";
  EXPECT_FALSE(ReadIconGroup(View(Writer().Word(1).Word(1).Word(1).Append(entry.Bytes()).Bytes())))
      << "reserved word set";
  EXPECT_FALSE(ReadIconGroup(View(Writer().Word(0).Word(1).Word(2).Append(entry.Bytes()).Bytes())))
      << "two entries promised, one present";
}

}  // namespace
