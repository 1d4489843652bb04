// World-record series reproduce their official totals, mark by mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

struct Mark {
  std::string text;
  std::int32_t points;
};

struct Series {
  const char* name;
  const char* program;
  std::vector<Mark> marks;  // in the edition's row order
  std::int32_t total;
};

void PrintTo(const Series& s, std::ostream* out) {
  *out << s.name;
}

class WorldRecordTest : public testing::TestWithParam<Series> {};

TEST_P(WorldRecordTest, ScoresEveryMarkAndTheTotal) {
  const Series& s = GetParam();
  const Edition& edition = *FindEdition(s.program);
  ASSERT_EQ(edition.eventCount, static_cast<int>(s.marks.size()));
  std::int32_t total = 0;
  for (int row = 0; row < edition.eventCount; ++row) {
    const std::optional<std::int32_t> points =
        PointsForMark(edition, edition.events[row], s.marks[row].text);
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(*points, s.marks[row].points) << "row " << row;
    total += *points;
  }
  EXPECT_EQ(total, s.total);
}

INSTANTIATE_TEST_SUITE_P(
    Disciplines, WorldRecordTest,
    testing::Values(
        // Istanbul 2023.
        Series{"ThiamPentathlon",
               "pentathlon-metric",
               {{"8.23", 1077}, {"1.92", 1132}, {"15.54", 897}, {"6.59", 1036}, {"2:13.60", 913}},
               5055},
        // Istanbul 2012.
        Series{"EatonIndoorHeptathlon",
               "indoor-heptathlon-metric",
               {{"6.79", 958},
                {"8.16", 1102},
                {"14.56", 763},
                {"2.03", 831},
                {"7.68", 1064},
                {"5.20", 972},
                {"2:32.77", 955}},
               6645},
        // Columbia, Missouri, 2005.
        Series{"SkujyteWomenDecathlon",
               "women-decathlon-metric",
               {{"12.49", 860},
                {"46.19", 776},
                {"3.10", 602},
                {"48.78", 836},
                {"57.19", 816},
                {"14.22", 947},
                {"6.12", 887},
                {"16.42", 956},
                {"1.78", 953},
                {"5:15.86", 725}},
               8358},
        // Paris (Talence) 2018 and Seoul 1988 in the metric twins of the first two.
        Series{"MayerDecathlon",
               "tenscore-metric",
               {{"10.55", 963},
                {"7.80", 1010},
                {"16.00", 851},
                {"2.05", 850},
                {"48.42", 889},
                {"13.75", 1007},
                {"50.54", 882},
                {"5.45", 1051},
                {"71.90", 918},
                {"4:36.11", 705}},
               9126},
        Series{"JoynerKerseeHeptathlon",
               "heptathlon-metric",
               {{"12.69", 1172},
                {"1.86", 1054},
                {"15.80", 915},
                {"22.56", 1123},
                {"7.27", 1264},
                {"45.66", 776},
                {"2:08.51", 987}},
               7291},
        // Eaton's series typed in US units, each field mark to the nearest quarter inch; the
        // marks differ from the metric ones by up to an eighth of an inch, and so do the points.
        Series{"EatonIndoorHeptathlonUS",
               "indoor-heptathlon",
               {{"6.79", 958},
                {"26' 9.25\"", 1102},
                {"47' 9.25\"", 763},
                {"6' 8\"", 833},
                {"7.68", 1064},
                {"17' 0.75\"", 973},
                {"2:32.77", 955}},
               6648}));

}  // namespace
