#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "win_text.h"

namespace {

// A buffer of exactly the platform's 1024 characters, with a guard region on each side that
// must stay untouched.
class GuardedBuffer {
 public:
  static constexpr std::size_t kGuard = 64;
  static constexpr char16_t kFill = 0xBEEF;

  GuardedBuffer() : storage_(kGuard + WSPRINTF_LIMIT + kGuard, kFill) {}
  LPWSTR data() { return storage_.data() + kGuard; }
  std::u16string Text() { return std::u16string(data()); }
  bool GuardsIntact() const {
    const auto untouched = [](char16_t c) { return c == kFill; };
    return std::all_of(storage_.begin(), storage_.begin() + kGuard, untouched) &&
           std::all_of(storage_.end() - kGuard, storage_.end(), untouched);
  }

 private:
  std::vector<char16_t> storage_;
};

template <typename... Args>
std::u16string Format(const char16_t* format, Args... args) {
  GuardedBuffer buffer;
  const int n = wsprintfW(buffer.data(), format, args...);
  EXPECT_TRUE(buffer.GuardsIntact());
  const std::u16string text = buffer.Text();
  EXPECT_EQ(n, static_cast<int>(text.size()));
  return text;
}

TEST(WsprintfTest, Numbers) {
  EXPECT_EQ(Format(u"%02d:%02d+", 4, 5), u"04:05+");
  EXPECT_EQ(Format(u"%02d:%02d+", 100, 0), u"100:00+");
  EXPECT_EQ(Format(u"%2d'%2d\"+", 23, 5), u"23' 5\"+");
  EXPECT_EQ(Format(u"%2d'%2d\"+", 5, 11), u" 5'11\"+");
  EXPECT_EQ(Format(u"%4d", 42), u"  42");
  EXPECT_EQ(Format(u"%4d", 123456), u"123456");  // a width never truncates
  EXPECT_EQ(Format(u"%-4d|", 7), u"7   |");
  EXPECT_EQ(Format(u"%-04d|", 7), u"7   |");  // '-' wins over '0'
  EXPECT_EQ(Format(u"%05d", -42), u"-0042");
  EXPECT_EQ(Format(u"%ld", -975), u"-975");
  EXPECT_EQ(Format(u"%ld", std::numeric_limits<std::int32_t>::min()), u"-2147483648");
  EXPECT_EQ(Format(u"%d", std::numeric_limits<std::int32_t>::max()), u"2147483647");
  EXPECT_EQ(Format(u"%u", 4000000000u), u"4000000000");
  EXPECT_EQ(Format(u"%x %X %04x", 255u, 255u, 10u), u"ff FF 000a");
  EXPECT_EQ(Format(u"%\"/%02d/%4d/\"", 3, 2024), u"%\"/03/2024/\"");  // unknown: copied
}

TEST(WsprintfTest, TextsAndCharacters) {
  EXPECT_EQ(Format(u"Saved as %s", u"tenscore.txt"), u"Saved as tenscore.txt");
  EXPECT_EQ(Format(u"[%6s][%-6s]", u"ab", u"ab"), u"[    ab][ab    ]");
  EXPECT_EQ(Format(u"%c%c", u'\u20AC', 'x'), u"\u20ACx");
  EXPECT_EQ(Format(u"100%%"), u"100%");
  EXPECT_EQ(Format(u"end%"), u"end");
  EXPECT_EQ(Format(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
}

// Output stops at 1023 characters and a terminator: nothing is written past the
// 1024-character buffer, whether the text, the padding or the literal runs over.
TEST(WsprintfTest, OutputIsCutAtTheLimit) {
  const std::u16string longText(3000, u'x');
  const std::u16string cut(WSPRINTF_LIMIT - 1, u'x');
  EXPECT_EQ(Format(u"%s", longText.c_str()), cut);
  EXPECT_EQ(Format(u"ab%s", longText.c_str()), u"ab" + cut.substr(2));
  EXPECT_EQ(Format(u"%5000d", 1), std::u16string(WSPRINTF_LIMIT - 1, u' '));
  EXPECT_EQ(Format(longText.c_str()), cut);
  EXPECT_EQ(Format(u"%s%d", std::u16string(1022, u'y').c_str(), 42),
            std::u16string(1022, u'y') + u"4");
  EXPECT_EQ(Format(u"%s", std::u16string(1023, u'z').c_str()), std::u16string(1023, u'z'));
}

}  // namespace
