// UTF-8 to and from UTF-16: well-formed text, and what malformed input becomes.
#include "handheld/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace handheld {
namespace {

TEST(Utf8, Utf8TextBecomesUtf16Units) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"10.5", u"10.5"},
      {"\xC3\xA9", u"\u00E9"},                // é
      {"\xE2\x82\xAC", u"\u20AC"},            // €
      {"\xF0\x9D\x84\x9E", u"\xD834\xDD1E"},  // U+1D11E as a surrogate pair
      {"a\xFF"
       "b",
       u"a\uFFFD"
       "b"},                // a byte that starts nothing
      {"\xC3", u"\uFFFD"},  // cut short at the end
      {"\xE2\x82"
       "x",
       u"\uFFFD"
       "x"},                            // cut short before an ASCII character
      {"\xC0\xAF", u"\uFFFD"},          // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // above U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
}

// Under the low-surrogate rule each byte of a malformed sequence becomes U+DC00 + the byte, and
// well-formed text reads as under the replacement rule; the same rule encodes every text back
// into its bytes.
TEST(Utf8, MalformedBytesKeptAsLowSurrogatesComeBackWhole) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xF0\x9D\x84\x9E", u"\xD834\xDD1E"},
      {"caf\xE9", u"caf\xDCE9"},                // a Latin-1 name
      {"\xE2\x82x", u"\xDCE2\xDC82x"},          // cut short: both bytes kept
      {"\xC0\xAF", u"\xDCC0\xDCAF"},            // overlong '/' is not a '/'
      {"\xED\xB3\xA9", u"\xDCED\xDCB3\xDCA9"},  // an encoded escape is no escape
      {"\xF0\x9D\x84", u"\xDCF0\xDC9D\xDC84"},  // a pair's lead cut short
      {"\xFF\x80", u"\xDCFF\xDC80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8, MalformedUtf8::AsLowSurrogates), c.utf16) << c.utf8;
    EXPECT_EQ(Utf8FromUtf16(c.utf16, MalformedUtf8::AsLowSurrogates), c.utf8) << c.utf8;
  }
  // Unpaired surrogates that stand for no byte still become U+FFFD; a high surrogate before an
  // escaped byte makes a pair, as it does anywhere.
  EXPECT_EQ(Utf8FromUtf16(u"a\xD834"
                          u"b\xDC41\xDC7F",
                          MalformedUtf8::AsLowSurrogates),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(u"\xD834\xDCE9", MalformedUtf8::AsLowSurrogates), "\xF0\x9D\x83\xA9");
  // Under the replacement rule the escapes are unpaired surrogates like any other.
  EXPECT_EQ(Utf8FromUtf16(u"caf\xDCE9"), "caf\xEF\xBF\xBD");
}

TEST(Utf8, Utf16TextBecomesUtf8) {
  EXPECT_EQ(Utf8FromUtf16(u"Tenscore - US"), "Tenscore - US");
  EXPECT_EQ(Utf8FromUtf16(u"\u00E9\u20AC\xD834\xDD1E"), "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
  // Unpaired surrogates, alone, at the end, or reversed.
  EXPECT_EQ(Utf8FromUtf16(u"a\xD834"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(u"\xDD1E\xD834"
                          "b"),
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace handheld
