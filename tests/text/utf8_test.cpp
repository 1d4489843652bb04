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

// Under the Latin-1 rule each byte of a malformed sequence stands for itself, and well-formed
// text reads as under the replacement rule.
TEST(Utf8, MalformedBytesKeptAsLatin1) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xF0\x9D\x84\x9E", u"\xD834\xDD1E"},
      {"caf\xE9", u"caf\u00E9"},                // a Latin-1 name
      {"\xE2\x82x", u"\u00E2\u0082x"},          // cut short: both bytes kept
      {"\xC0\xAF", u"\u00C0\u00AF"},            // overlong '/' is not a '/'
      {"\xED\xA0\x80", u"\u00ED\u00A0\u0080"},  // an encoded surrogate
      {"\xFF", u"\u00FF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8, MalformedUtf8::AsLatin1), c.utf16) << c.utf8;
  }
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
