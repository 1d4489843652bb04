// Windows-1252 both ways by its tables, and the surrogates of UTF-16.
#include "handheld/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

#include "handheld/utf16.h"

namespace handheld {
namespace {

// Every byte is one character and the only byte of that character; no other character has a
// byte, so the two tables are one mapping both ways.
TEST(Windows1252, EveryByteIsOneCharacterAndNoOtherCharacterHasOne) {
  int characters = 0;
  for (int c = 0; c <= 0xFFFF; ++c) {
    const int byte = Windows1252ByteOf(static_cast<char16_t>(c));
    if (byte < 0) continue;
    ++characters;
    EXPECT_EQ(CharacterOfWindows1252(static_cast<unsigned char>(byte)), c) << std::hex << c;
  }
  EXPECT_EQ(characters, 256);
}

TEST(Windows1252, BytesStandForTheirCharacters) {
  struct Case {
    unsigned char byte;
    char16_t character;
  } cases[] = {
      {0x00, 0x0000}, {'A', u'A'},    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
      {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019}, {0x99, 0x2122},
      {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterOfWindows1252(c.byte), c.character) << int{c.byte};
    EXPECT_EQ(Windows1252ByteOf(c.character), c.byte) << int{c.byte};
  }
  // The C1 controls of defined bytes, and characters on the pages of the code page's own.
  for (char16_t lacking : {u'\u0080', u'\u009F', u'\u0100', u'\u0154', u'\u2000', u'\u2123',
                           u'\u3042', u'\xD800', u'\xDC00'}) {
    EXPECT_EQ(Windows1252ByteOf(lacking), -1) << std::hex << int{lacking};
  }
}

TEST(Windows1252, WholeTextsBothWays) {
  EXPECT_EQ(Windows1252FromUtf16(u""), "");
  EXPECT_EQ(Windows1252FromUtf16(u"caf\u00e9 \u20ac \u0416"), "caf\xe9 \x80 ?");
  // A surrogate pair is one character, a lone surrogate one too.
  EXPECT_EQ(Windows1252FromUtf16(u"a\U0001F600b\xD800"), "a?b?");
  EXPECT_EQ(Windows1252FromUtf16(u"\u3042x", '_'), "_x");

  EXPECT_EQ(Utf8FromWindows1252(""), "");
  EXPECT_EQ(Utf8FromWindows1252("23'5\""), "23'5\"");
  EXPECT_EQ(Utf8FromWindows1252("caf\xe9 \x80\x81"), "caf\xC3\xA9 \xE2\x82\xAC\xC2\x81");
}

TEST(Utf16, CodePointAtPairsSurrogatesOnlyInOrder) {
  struct Case {
    std::u16string text;
    std::size_t at;
    char32_t value;
    std::size_t units;
  } cases[] = {
      {u"a", 0, U'a', 1},
      {u"\U0001F600", 0, U'\U0001F600', 2},
      {u"\U0001F600", 1, 0xDE00, 1},    // the low half alone
      {u"\xD83D", 0, 0xD83D, 1},        // a high surrogate at the end
      {u"\xD83Dx", 0, 0xD83D, 1},       // followed by no low one
      {u"\xDE00\xD83D", 0, 0xDE00, 1},  // the halves the wrong way round
      {u"\U0010FFFF", 0, U'\U0010FFFF', 2},
  };
  for (const Case& c : cases) {
    const CodePoint point = CodePointAt(c.text, c.at);
    EXPECT_EQ(point.value, c.value) << std::hex << static_cast<unsigned>(c.value);
    EXPECT_EQ(point.units, c.units) << std::hex << static_cast<unsigned>(c.value);
  }
  for (char32_t c : {U'\U00010000', U'\U0001F600', U'\U0010FFFF'}) {
    const std::u16string pair{HighSurrogateOf(c), LowSurrogateOf(c)};
    EXPECT_EQ(CodePointAt(pair, 0).value, c);
  }
}

}  // namespace
}  // namespace handheld
