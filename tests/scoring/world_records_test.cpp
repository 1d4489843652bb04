// World-record series reproduce their official totals, mark by mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

struct Mark {
  std::u16string text;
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
        Series{
            "ThiamPentathlon",
            "pentathlon-metric",
            {{u"8.23", 1077}, {u"1.92", 1132}, {u"15.54", 897}, {u"6.59", 1036}, {u"2:13.60", 913}},
            5055},
        // Istanbul 2012.
        Series{"EatonIndoorHeptathlon",
               "indoor-heptathlon-metric",
               {{u"6.79", 958},
                {u"8.16", 1102},
                {u"14.56", 763},
                {u"2.03", 831},
                {u"7.68", 1064},
                {u"5.20", 972},
                {u"2:32.77", 955}},
               6645},
        // Columbia, Missouri, 2005.
        Series{"SkujyteWomenDecathlon",
               "women-decathlon-metric",
               {{u"12.49", 860},
                {u"46.19", 776},
                {u"3.10", 602},
                {u"48.78", 836},
                {u"57.19", 816},
                {u"14.22", 947},
                {u"6.12", 887},
                {u"16.42", 956},
                {u"1.78", 953},
                {u"5:15.86", 725}},
               8358},
        // Paris (Talence) 2018 and Seoul 1988 in the metric twins of the first two.
        Series{"MayerDecathlon",
               "tenscore-metric",
               {{u"10.55", 963},
                {u"7.80", 1010},
                {u"16.00", 851},
                {u"2.05", 850},
                {u"48.42", 889},
                {u"13.75", 1007},
                {u"50.54", 882},
                {u"5.45", 1051},
                {u"71.90", 918},
                {u"4:36.11", 705}},
               9126},
        Series{"JoynerKerseeHeptathlon",
               "heptathlon-metric",
               {{u"12.69", 1172},
                {u"1.86", 1054},
                {u"15.80", 915},
                {u"22.56", 1123},
                {u"7.27", 1264},
                {u"45.66", 776},
                {u"2:08.51", 987}},
               7291},
        // Eaton's series typed in US units, each field mark to the nearest quarter inch; the
        // marks differ from the metric ones by up to an eighth of an inch, and so do the points.
        Series{"EatonIndoorHeptathlonUS",
               "indoor-heptathlon",
               {{u"6.79", 958},
                {u"26' 9.25\"", 1102},
                {u"47' 9.25\"", 763},
                {u"6' 8\"", 833},
                {u"7.68", 1064},
                {u"17' 0.75\"", 973},
                {u"2:32.77", 955}},
               6648}));

}  // namespace
