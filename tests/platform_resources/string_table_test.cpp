/*
 * Checks the reader of string blocks, which hold exactly sixteen strings. Each is a length word
 * followed by that many UTF-16 units without a terminator, and an unused entry is just a length of
 * 0.
 */
#include <gtest/gtest.h>

#include "resource_bytes.h"

namespace {

using handheld::ReadStringBlock;
using resource_bytes::View;
using resource_bytes::Writer;

TEST(ReadStringBlock, ReadsTheMenuBarCaptionsBlockOfFortyEightBytes) {
  const auto bytes = resource_bytes::MenuBarStrings();
  // Sixteen length words take 32 bytes and two captions of four units take 16.
  ASSERT_EQ(bytes.size(), 48u);
  const auto strings = ReadStringBlock(View(bytes));
  ASSERT_TRUE(strings);
  for (int entry = 0; entry < 16; ++entry) {
    const std::u16string expected = entry == 9 ? u"File" : entry == 10 ? u"Help" : u"";
    EXPECT_EQ((*strings)[entry], expected) << "entry " << entry;
  }
}

TEST(ReadStringBlock, KeepsZeroUnitsInsideACountedString) {
  Writer writer;
  writer.Word(3).Word('a').Word(0).Word('b');
  for (int i = 1; i < 16; ++i) writer.Word(0);
  const auto strings = ReadStringBlock(View(writer.Bytes()));
  ASSERT_TRUE(strings);
  // The explicit length matters: without it the expected string would stop at the zero and hold
  // only "a".
  EXPECT_EQ((*strings)[0], std::u16string(u"a\0b", 3));
}

TEST(ReadStringBlock, RejectsBlocksShortOfSixteenStrings) {
  Writer fifteen;
  for (int i = 0; i < 15; ++i) fifteen.Word(0);
  Writer longLength;
  // Claims 65535 units where one follows.
  longLength.Word(0xFFFF).Word('x');
  EXPECT_FALSE(ReadStringBlock(View(fifteen.Bytes())));
  EXPECT_FALSE(ReadStringBlock(View(longLength.Bytes())));
}

}  // namespace
