// Hand times: rounded up to the tenth, then the correction of the event's class.
#include <gtest/gtest.h>

#include <string>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

struct HandCase {
  const char* program;
  int row;
  std::string text;
  double seconds;  // the performance the tables take
};

std::ostream& operator<<(std::ostream& os, const HandCase& c) {
  os << c.program << " row " << c.row << " \"";
  for (char ch : c.text) os << static_cast<char>(ch);
  return os << "\"";
}

class HandTimeTest : public testing::TestWithParam<HandCase> {};

// Exact equality: a corrected hand time is the double of its hundredths, as if typed.
TEST_P(HandTimeTest, ReadsAsTheCorrectedTime) {
  const HandCase& c = GetParam();
  const Edition& edition = *FindEdition(c.program);
  EXPECT_EQ(ReadMark(edition, edition.events[c.row], c.text), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, HandTimeTest,
    testing::Values(
        // Up to 200 m and every hurdle race: +0.24 s.
        HandCase{"tenscore", 0, "10.8h", 11.04}, HandCase{"tenscore", 5, "14.2h", 14.44},
        HandCase{"heptathlon", 0, "13.5h", 13.74}, HandCase{"heptathlon", 3, "24.1h", 24.34},
        HandCase{"pentathlon", 0, "8.4h", 8.64}, HandCase{"indoor-heptathlon", 0, "6.9h", 7.14},
        HandCase{"indoor-heptathlon-metric", 4, "7.9h", 8.14},
        HandCase{"women-decathlon", 0, "12.3h", 12.54},
        // The 400 m: +0.14 s.
        HandCase{"tenscore", 4, "48.1h", 48.24},
        HandCase{"women-decathlon-metric", 4, "57.0h", 57.14},
        // 800 m and longer: rounded up, nothing added; with minutes.
        HandCase{"tenscore", 9, "4:36.1h", 276.1}, HandCase{"heptathlon", 6, "2:10.05h", 130.1},
        HandCase{"indoor-heptathlon", 6, "2:32.7h", 152.7},
        // Rounded up to the tenth first, whatever the digits; a whole tenth stays.
        HandCase{"tenscore", 0, "10.81h", 11.14}, HandCase{"tenscore", 0, "10.89h", 11.14},
        HandCase{"tenscore", 0, "10.80h", 11.04}, HandCase{"tenscore", 0, "11h", 11.24},
        HandCase{"tenscore", 9, "4:36.01h", 276.1},
        // "H" too, and blanks after it.
        HandCase{"tenscore", 0, "10.8H", 11.04}, HandCase{"tenscore", 0, "10.8h ", 11.04},
        // Without the "h" a time reads as typed.
        HandCase{"tenscore", 0, "10.81", 10.81}, HandCase{"tenscore", 9, "4:36.11", 276.11},
        // In a field row the "h" changes nothing.
        HandCase{"tenscore", 1, "23'5\"h", 281 * 2.54},
        HandCase{"tenscore-metric", 2, "16.02h", 16.02},
        HandCase{"pentathlon-metric", 3, "6.59h", 6.59 * 100}));

// A hand time earns what its corrected time earns typed, and what the sheet shows is the text.
TEST(HandTimeTest, ScoresAsTheCorrectedTime) {
  EXPECT_EQ(PointsForMark(kDecathlonEdition, kDecathlonEdition.events[0], "10.8h"),
            PointsForMark(kDecathlonEdition, kDecathlonEdition.events[0], "11.04"));
  EXPECT_EQ(PointsForMark(kDecathlonEdition, kDecathlonEdition.events[0], "10.8h"), 852);
  // "h" alone holds no mark.
  EXPECT_EQ(PointsForMark(kDecathlonEdition, kDecathlonEdition.events[0], "h"), std::nullopt);
}

}  // namespace
