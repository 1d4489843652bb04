#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "win_text.h"

namespace {

struct ConversionCase {
  std::u16string wide;
  std::string narrow;  // without the terminator
  bool usedDefault;
};

// Names the case in test listings by its expected bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
  case_names::PrintBytes(c.narrow, *out);
}

class CodePageTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(CodePageTest, ConvertsWithTerminator) {
  const ConversionCase& c = GetParam();
  char out[64];
  BOOL usedDefault = 7;
  const int n =
      WideCharToMultiByte(CP_ACP, 0, c.wide.c_str(), -1, out, sizeof out, nullptr, &usedDefault);
  ASSERT_EQ(n, static_cast<int>(c.narrow.size()) + 1);  // the terminator is counted
  EXPECT_EQ(std::string(out, n - 1), c.narrow);
  EXPECT_EQ(out[n - 1], '\0');
  EXPECT_EQ(usedDefault, c.usedDefault ? TRUE : FALSE);
  // The size query agrees.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, c.wide.c_str(), -1, nullptr, 0, nullptr, nullptr), n);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, CodePageTest,
    testing::Values(
        ConversionCase{u"", "", false}, ConversionCase{u"10.5", "10.5", false},
        ConversionCase{u"23'5\"", "23'5\"", false},
        ConversionCase{u"\u00E9\u00FC\u00A0\u00FF", "\xE9\xFC\xA0\xFF", false},  // Latin-1
        ConversionCase{u"\u20AC\u2019\u0178\u2122", "\x80\x92\x9F\x99", false},  // 0x80..0x9F
        ConversionCase{u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D", false},
        ConversionCase{u"\u0080", "?", true},  // the byte 0x80 is the euro sign, not U+0080
        ConversionCase{u"1\u0100", "1?", true}, ConversionCase{u"\u3042\uFF1A", "??", true},
        // A character beyond 16 bits is one character: one '?' for its surrogate pair.
        ConversionCase{u"a\U0001F600b", "a?b", true},
        ConversionCase{u"\xD800x", "?x", true}));  // a lone surrogate

TEST(CodePageTest, ExplicitLengthConvertsNoTerminator) {
  char out[8] = "xxxxxxx";
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"12345", 3, out, sizeof out, nullptr, nullptr), 3);
  EXPECT_EQ(std::string(out, 4), "123x");
}

TEST(CodePageTest, BufferTooSmallGivesZero) {
  char out[4] = {'x', 'x', 'x', 'x'};
  // "abcd" needs five bytes with its terminator.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abcd", -1, out, 4, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abc", -1, out, 4, nullptr, nullptr), 4);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"ab", 2, out, 1, nullptr, nullptr), 0);
}

TEST(CodePageTest, OwnDefaultCharacter) {
  char out[8];
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"x\u4E00", -1, out, sizeof out, "#", &usedDefault), 3);
  EXPECT_EQ(std::string(out), "x#");
  EXPECT_EQ(usedDefault, TRUE);
}

TEST(CodePageTest, Utf8ForHostFileNames) {
  const struct {
    std::u16string wide;
    std::string bytes;
  } cases[] = {{u"/opt/a", "/opt/a"},
               {u"jos\u00E9", "jos\xC3\xA9"},
               {u"\u20AC\u4E2D", "\xE2\x82\xAC\xE4\xB8\xAD"},
               {u"\U0001F3C3", "\xF0\x9F\x8F\x83"},
               {u"a\xD800"
                u"b",
                "a\xEF\xBF\xBD"
                "b"}};  // a lone surrogate
  for (const auto& c : cases) {
    char out[16];
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, c.wide.c_str(), -1, out, sizeof out, nullptr, nullptr);
    ASSERT_EQ(n, static_cast<int>(c.bytes.size()) + 1) << c.bytes;
    EXPECT_EQ(std::string(out, n - 1), c.bytes);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, c.wide.c_str(), -1, nullptr, 0, nullptr, nullptr), n);
  }
  // A character whose bytes do not all fit makes the buffer too small.
  char out[2];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, out, 2, nullptr, nullptr), 0);
}

TEST(CodePageTest, InvalidArgumentsGiveZero) {
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, nullptr, -1, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", 0, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", -2, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", -1, nullptr, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", -1, out, -1, nullptr, nullptr), 0);
}

}  // namespace
