// Reading marks strictly: the forms a mark is written in, and every cell the score sheet would
// read with something ignored, which is reported instead.
#include "cli/strict_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int k100m = 0, kLongJump = 1, kShotPut = 2, kHighJump = 3, k400m = 4, k1500m = 9;

MarkScore Score(int row, const std::string& cell, const Edition& edition = kDecathlonEdition) {
  return ScoreMarkStrictly(edition, edition.events[row], cell);
}

TEST(StrictMark, ReadsEachFormAsTheSheetDoes) {
  struct Case {
    int row;
    std::string cell;
    int points;
  };
  const Case cases[] = {
      {k100m, "10.5", 975},
      {k100m, " 10.50 ", 975},
      {k100m, "10", 1096},
      {k1500m, "4:05", 917},
      {k1500m, "4:00", 953},
      {k1500m, "4:05.3", 915},
      {k1500m, "245.3", 915},
      {kLongJump, "23'5\"", 846},
      {kLongJump, "23'5", 846},
      {kLongJump, "23' 5\"", 846},
      {kLongJump, "23'5''", 846},
      {kLongJump, "23.5", 853},
      {kLongJump, "23'", 816},
      {kHighJump, "6'8\"", 833},
      {kHighJump, "0.5", 0},
      // Hand times: up to the tenth, then the event's correction.
      {k100m, "10.8h", 852},
      {k100m, "10.81h", 830},
      {k400m, "48.1h", 898},
      {k1500m, "4:36.1h", 705},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const MarkScore score = Score(c.row, c.cell);
    EXPECT_EQ(score.status, MarkStatus::Scored) << (score.problem ? score.problem : "");
    EXPECT_EQ(score.points, c.points);
  }
}

TEST(StrictMark, APlainNumberInAJumpOrThrowIsInTheEditionsUnits) {
  EXPECT_EQ(Score(kLongJump, "7.45", kDecathlonMetricEdition).points, 922);
  EXPECT_EQ(Score(kShotPut, "16.02", kDecathlonMetricEdition).points, 852);
  EXPECT_EQ(Score(kLongJump, "23'5\"", kDecathlonMetricEdition).points, 846);
  EXPECT_EQ(Score(kLongJump, "7.2", kDecathlonEdition).points, 0);  // 7.2 ft, short of 220 cm
}

TEST(StrictMark, BlanksAreAnEventNotDone) {
  for (const char* cell : {"", "  ", "\t"}) {
    EXPECT_EQ(Score(k100m, cell).status, MarkStatus::Empty);
  }
}

TEST(StrictMark, ReportsWhatTheSheetWouldIgnore) {
  struct Case {
    int row;
    std::string cell;
    std::string problem;
  };
  const Case cases[] = {
      {kLongJump, "7.45m", "a unit or letters after the mark"},
      {kLongJump, "23 ft", "a unit or letters after the mark"},
      {k100m, "10.5 s", "a unit or letters after the mark"},
      {kLongJump, "7,45", "a comma for the decimal point"},
      {k1500m, "4:05,3", "a comma for the decimal point"},
      {k100m, "10.5 10.7", "two marks in one cell"},
      {kLongJump, "23'5\" / 22'1\"", "two marks in one cell"},
      {k100m, "10.5;10.7", "two marks in one cell"},
      {kLongJump, "1:05", "minutes and seconds in a jump or throw"},
      {k1500m, "4'5", "feet and inches in a timed event"},
      {k1500m, "4:65", "seconds of 60 or more"},
      {kLongJump, "23'12\"", "inches of 12 or more"},
      {k1500m, "1:02:03", "not a mark"},
      {k1500m, "4.5:00", "not a mark"},
      {kLongJump, "23.5'1", "not a mark"},
      {kLongJump, "23'5\"\"", "not a mark"},
      {k100m, "-10.5", "not a mark"},
      {k100m, "10.40+", "not a mark"},
      {k100m, "1e1", "a unit or letters after the mark"},
      {k100m, "DNF", "not a mark"},
      {k100m, ".", "not a mark"},
      {kLongJump, "7.45h", "a hand time in a jump or throw"},
      {k100m, "10.8 h", "a unit or letters after the mark"},
      {k100m, "10.8hh", "a unit or letters after the mark"},
      {k100m, std::string(70, '1'), "not a mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const MarkScore score = Score(c.row, c.cell);
    ASSERT_EQ(score.status, MarkStatus::Unreadable);
    EXPECT_EQ(std::string(score.problem), c.problem);
  }
}

}  // namespace
