#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "scoring/row_calculations.h"
#include "tests/support/case_names.h"

namespace {

struct FormatCase {
  EventKind kind;
  std::int32_t n;
  std::u16string text;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << (c.kind == Track ? "track " : "field ") << c.n;
}

class FormatPerformanceTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPerformanceTest, WritesAndReadsBack) {
  const FormatCase& c = GetParam();
  const std::u16string text = FormatPerformance(c.kind, c.n);
  EXPECT_EQ(text, c.text);
  // Every text reads back to the whole performance it shows.
  EXPECT_EQ(ParsePerformance(text), c.n < 0 ? 0 : c.n);
}

INSTANTIATE_TEST_SUITE_P(
    BothKinds, FormatPerformanceTest,
    testing::Values(FormatCase{Track, 0, u"00:00+"}, FormatCase{Track, 10, u"00:10+"},
                    FormatCase{Track, 59, u"00:59+"}, FormatCase{Track, 60, u"01:00+"},
                    FormatCase{Track, 245, u"04:05+"}, FormatCase{Track, 6000, u"100:00+"},
                    FormatCase{Track, -17, u"00:00+"},
                    FormatCase{Track, std::numeric_limits<std::int32_t>::min(), u"00:00+"},
                    FormatCase{Track, std::numeric_limits<std::int32_t>::max(), u"35791394:07+"},
                    FormatCase{Field, 0, u" 0' 0\"+"}, FormatCase{Field, 7, u" 0' 7\"+"},
                    FormatCase{Field, 12, u" 1' 0\"+"}, FormatCase{Field, 71, u" 5'11\"+"},
                    FormatCase{Field, 281, u"23' 5\"+"}, FormatCase{Field, 1200, u"100' 0\"+"},
                    FormatCase{Field, -1, u" 0' 0\"+"},
                    FormatCase{Field, std::numeric_limits<std::int32_t>::max(),
                               u"178956970' 7\"+"}));

TEST(FormatPointsTest, WritesLd) {
  EXPECT_EQ(FormatPoints(975), u"975");
  EXPECT_EQ(FormatPoints(0), u"0");
  EXPECT_EQ(FormatPoints(-12), u"-12");
  EXPECT_EQ(FormatPoints(std::numeric_limits<std::int32_t>::max()), u"2147483647");
  EXPECT_EQ(FormatPoints(std::numeric_limits<std::int32_t>::min()), u"-2147483648");
}

struct TotalCase {
  std::vector<std::u16string> texts;
  std::u16string total;
};

// The texts joined by '+', a run of equal ones as count*text.
void PrintTo(const TotalCase& c, std::ostream* out) {
  if (c.texts.empty()) *out << "none";
  for (std::size_t i = 0; i < c.texts.size();) {
    std::size_t run = 1;
    while (i + run < c.texts.size() && c.texts[i + run] == c.texts[i]) ++run;
    if (i > 0) *out << '+';
    if (run > 1) *out << run << '*';
    case_names::PrintText(c.texts[i], *out);
    i += run;
  }
}

class TotalTest : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalTest, SumsLeadingDecimals) {
  EXPECT_EQ(TotalFromPointsTexts(GetParam().texts), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TotalTest,
    testing::Values(
        // "4:05" counts 4: the total reads plain decimals, not performances.
        TotalCase{{u"975", u"", u"abc", u"812.7", u"4:05", u"", u"", u"", u"", u""}, u"1791"},
        TotalCase{{u"", u"", u"", u"", u"", u"", u""}, u"0"}, TotalCase{{u"-0.5"}, u"0"},
        TotalCase{{u"-3", u"1.5"}, u"-1"}, TotalCase{{}, u"0"},
        // Every text is read whole, however long.
        TotalCase{{u"900", std::u16string(40, u'0') + u"95"}, u"995"},
        TotalCase{{std::u16string(300, u' ') + u"12"}, u"12"},
        // Saturation at the 32-bit bounds; NaN (inf - inf) gives 0.
        TotalCase{{u"2147483647", u"1"}, u"2147483647"},
        TotalCase{{u"1e300", u"1e300"}, u"2147483647"}, TotalCase{{u"-3000000000"}, u"-2147483648"},
        TotalCase{{u"1e400"}, u"2147483647"}, TotalCase{{u"1e400", u"-1e400"}, u"0"}));

}  // namespace
