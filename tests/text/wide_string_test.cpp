#include <gtest/gtest.h>

#include <array>

#include "win_text.h"

namespace {

TEST(WideStringTest, LengthAndCopy) {
  EXPECT_EQ(wcslen(u""), 0u);
  EXPECT_EQ(wcslen(u"Tenscore - US"), 13u);
  std::array<WCHAR, 8> dest;
  dest.fill(u'#');
  EXPECT_EQ(wcscpy(dest.data(), u"abc"), dest.data());
  EXPECT_EQ(std::u16string(dest.data()), u"abc");
  EXPECT_EQ(dest[4], u'#');  // nothing past the terminator
}

}  // namespace
