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
  std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << (c.kind == Track ? "track " : "field ") << c.n;
}

class FormatPerformanceTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPerformanceTest, WritesAndReadsBack) {
  const FormatCase& c = GetParam();
  const std::string text = FormatPerformance(c.kind, c.n);
  EXPECT_EQ(text, c.text);
  // Every text reads back to the whole performance it shows.
  EXPECT_EQ(ParsePerformance(text), c.n < 0 ? 0 : c.n);
}

INSTANTIATE_TEST_SUITE_P(
    BothKinds, FormatPerformanceTest,
    testing::Values(FormatCase{Track, 0, "00:00+"}, FormatCase{Track, 10, "00:10+"},
                    FormatCase{Track, 59, "00:59+"}, FormatCase{Track, 60, "01:00+"},
                    FormatCase{Track, 245, "04:05+"}, FormatCase{Track, 6000, "100:00+"},
                    FormatCase{Track, -17, "00:00+"},
                    FormatCase{Track, std::numeric_limits<std::int32_t>::min(), "00:00+"},
                    FormatCase{Track, std::numeric_limits<std::int32_t>::max(), "35791394:07+"},
                    FormatCase{Field, 0, " 0' 0\"+"}, FormatCase{Field, 7, " 0' 7\"+"},
                    FormatCase{Field, 12, " 1' 0\"+"}, FormatCase{Field, 71, " 5'11\"+"},
                    FormatCase{Field, 281, "23' 5\"+"}, FormatCase{Field, 1200, "100' 0\"+"},
                    FormatCase{Field, -1, " 0' 0\"+"},
                    FormatCase{Field, std::numeric_limits<std::int32_t>::max(),
                               "178956970' 7\"+"}));

TEST(FormatPointsTest, WritesLd) {
  EXPECT_EQ(FormatPoints(975), "975");
  EXPECT_EQ(FormatPoints(0), "0");
  EXPECT_EQ(FormatPoints(-12), "-12");
  EXPECT_EQ(FormatPoints(std::numeric_limits<std::int32_t>::max()), "2147483647");
  EXPECT_EQ(FormatPoints(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct TotalCase {
  std::vector<std::string> texts;
  std::string total;
};

// The texts joined by '+', a run of equal ones as count*text.
void PrintTo(const TotalCase& c, std::ostream* out) {
  if (c.texts.empty()) *out << "none";
  for (std::size_t i = 0; i < c.texts.size();) {
    std::size_t run = 1;
    while (i + run < c.texts.size() && c.texts[i + run] == c.texts[i]) ++run;
    if (i > 0) *out << '+';
    if (run > 1) *out << run << '*';
    case_names::PrintBytes(c.texts[i], *out);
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
        TotalCase{{"975", "", "abc", "812.7", "4:05", "", "", "", "", ""}, "1791"},
        TotalCase{{"", "", "", "", "", "", ""}, "0"}, TotalCase{{"-0.5"}, "0"},
        TotalCase{{"-3", "1.5"}, "-1"}, TotalCase{{}, "0"},
        // Every text is read whole, however long.
        TotalCase{{"900", std::string(40, u'0') + "95"}, "995"},
        TotalCase{{std::string(300, u' ') + "12"}, "12"},
        // Saturation at the 32-bit bounds; NaN (inf - inf) gives 0.
        TotalCase{{"2147483647", "1"}, "2147483647"}, TotalCase{{"1e300", "1e300"}, "2147483647"},
        TotalCase{{"-3000000000"}, "-2147483648"}, TotalCase{{"1e400"}, "2147483647"},
        TotalCase{{"1e400", "-1e400"}, "0"}));

}  // namespace
