#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"
#include "tests/scoring/row_case_names.h"
#include "tests/support/case_names.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

const Edition& D = kDecathlonEdition;
const Edition& H = kHeptathlonEdition;

std::int32_t PointsForText(const Edition& edition, const EventSpec& spec, const std::string& text) {
  return PointsFromPerformance(spec, StandardPerformance(edition, spec, ReadPerformanceText(text)));
}

struct RowCase {
  const Edition* edition;
  int row;
  std::string text;
  std::int32_t expected;
};

void PrintTo(const RowCase& c, std::ostream* out) {
  PrintRow(*c.edition, c.row, *out);
  *out << ' ';
  case_names::PrintBytes(c.text, *out);
}

class ForwardTest : public testing::TestWithParam<RowCase> {};

TEST_P(ForwardTest, PointsForATypedMark) {
  const RowCase& c = GetParam();
  EXPECT_EQ(PointsForText(*c.edition, c.edition->events[c.row], c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, ForwardTest,
    testing::Values(
        RowCase{&D, 0, "10.5", 975}, RowCase{&D, 0, "10", 1096}, RowCase{&D, 0, "", 4758},
        RowCase{&D, 1, "23'5\"", 846}, RowCase{&D, 1, "23.5", 853}, RowCase{&D, 2, "50'", 804},
        RowCase{&D, 3, "6'8\"", 833}, RowCase{&D, 4, "46.53", 982}, RowCase{&D, 5, "14.0", 975},
        RowCase{&D, 6, "150", 782}, RowCase{&D, 7, "16'", 873}, RowCase{&D, 8, "200'", 752},
        RowCase{&D, 9, "4:05", 917}, RowCase{&D, 9, "4:00", 953}, RowCase{&D, 9, "4:05.3", 915},
        RowCase{&H, 0, "13.5", 1050}, RowCase{&H, 0, "", 3827}, RowCase{&H, 1, "5'10\"", 951},
        RowCase{&H, 2, "45", 775}, RowCase{&H, 3, "23.8", 1000}, RowCase{&H, 4, "20'6\"", 927},
        RowCase{&H, 5, "150'", 777}, RowCase{&H, 6, "2:10", 965},
        // At or beyond B the tables give 0, for a Field row's empty cell too.
        RowCase{&D, 0, "18", 0}, RowCase{&D, 0, "25", 0}, RowCase{&D, 1, "", 0},
        RowCase{&D, 1, "7'", 0}, RowCase{&H, 6, "5:00", 0},
        // Saturation instead of undefined conversions.
        RowCase{&D, 1, "1e300", kMax}, RowCase{&D, 1, "1e400", kMax},
        RowCase{&D, 0, "-1e300", kMax}, RowCase{&D, 0, "1e300", 0}, RowCase{&D, 0, "-1e400", kMax},
        RowCase{&D, 9, "1e400:-1e400", 0}));

// The formula itself on performances already in the unit of B.
TEST(ForwardTest, FormulaInStandardUnits) {
  EXPECT_EQ(PointsFromPerformance(D.events[1], 714), 847);
  EXPECT_EQ(PointsFromPerformance(D.events[2], 15), 790);
  EXPECT_EQ(PointsFromPerformance(D.events[7], 480), 849);
  EXPECT_EQ(PointsFromPerformance(H.events[4], 650), 1007);
  EXPECT_EQ(PointsFromPerformance(H.events[5], 45), 763);
  EXPECT_EQ(PointsFromPerformance(D.events[0], std::nan("")), 0);
  EXPECT_EQ(PointsFromPerformance(D.events[0], -HUGE_VAL), kMax);
}

class InverseTest : public testing::TestWithParam<RowCase> {};

TEST_P(InverseTest, WholePerformanceForPoints) {
  const RowCase& c = GetParam();
  const EventSpec& spec = c.edition->events[c.row];
  EXPECT_EQ(PerformanceFromPoints(spec, ParsePerformance(c.text)), c.expected);
}

// Track rows in whole seconds, Field rows in whole inches.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, InverseTest,
    testing::Values(RowCase{&D, 0, "1000", 10}, RowCase{&D, 0, "975", 10}, RowCase{&D, 0, "0", 18},
                    RowCase{&D, 0, "", 18}, RowCase{&D, 0, "1:00", 16},  // 60 points
                    RowCase{&D, 1, "846", 280}, RowCase{&D, 1, "0", 86},
                    RowCase{&D, 2, "1000", 724}, RowCase{&D, 3, "1000", 86},
                    RowCase{&D, 4, "1000", 46}, RowCase{&D, 5, "1000", 13},
                    RowCase{&D, 6, "1000", 2211}, RowCase{&D, 7, "700", 168},
                    RowCase{&D, 8, "700", 2261}, RowCase{&D, 9, "700", 276},
                    RowCase{&D, 9, "4:05", 364},  // 245 points
                    RowCase{&H, 0, "1000", 13}, RowCase{&H, 1, "1000", 71}, RowCase{&H, 2, "0", 59},
                    RowCase{&H, 3, "0", 42}, RowCase{&H, 4, "700", 216},
                    RowCase{&H, 5, "1000", 2250}, RowCase{&H, 6, "1000", 127},
                    // Points of 0 or below give the performance at 0 points.
                    RowCase{&D, 0, "-50", 18}, RowCase{&D, 1, "-1e400", 86},
                    // Saturation: a Track time below any bound, a Field mark above it.
                    RowCase{&D, 0, "1e300", kMin}, RowCase{&D, 0, "1e400", kMin},
                    RowCase{&D, 1, "1e400", kMax}, RowCase{&D, 0, "50000", -49}));

TEST(InverseTest, NaNPointsGiveThePerformanceAtZero) {
  EXPECT_EQ(PerformanceFromPoints(D.events[0], std::nan("")), 18);
}

}  // namespace
