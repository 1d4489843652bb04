// Reading marks strictly: the forms a mark is written in, and every cell the score sheet would
// read with something ignored, which is reported instead.
#include "scoring/strict_mark.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "scoring/edition_marks.h"

namespace {

// Checks a strict mark reader against fixed point values, against the sheet's own lenient scorer,
// and against cells it has to refuse. Most cases go through one helper, which picks an event by
// row and returns a status with either points or the reason for refusal. A seeded random test
// calls the reader directly and takes PointsForMark as its reference, so the two must stay in
// step. The row constants index an edition's events and serve both the US and the metric
// decathlon, so those rows must match in both.
constexpr int k100m = 0, kLongJump = 1, kShotPut = 2, kHighJump = 3, k400m = 4, k1500m = 9;

// The row is not range-checked, so it must lie below the edition's eventCount. By default a plain
// field mark is read as feet.
MarkScore Score(int row, const std::string& cell, const Edition& edition = kDecathlonEdition) {
  return ScoreMarkStrictly(edition, edition.events[row], cell);
}

TEST(StrictMark, ReadsEachFormAsTheSheetDoes) {
  struct Case {
    int row;
    std::string cell;
    int points;
  };
  // Plain field marks here are decimal feet: 23.5 is 23'6", hence 853 and not the 846 of 23'5".
  // 4:05.3 and 245.3 are the same time, 4 * 60 + 5.3. 10.81h goes up to 10.9 before the
  // correction, so it earns 830, not the 852 of 10.8h.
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
    // The problem may be null, so the message falls back to an empty text.
    EXPECT_EQ(score.status, MarkStatus::Scored) << (score.problem ? score.problem : "");
    EXPECT_EQ(score.points, c.points);
  }
}

// Every accepted form, with numbers of every length, earns what the score sheet gives the
// same text.
TEST(StrictMark, ScoresEveryAcceptedMarkAsTheSheetDoes) {
  // The fixed seed gives the same cells on every run; adding or reordering draws changes all the
  // cells after them.
  std::mt19937 random(20261218);
  const auto number = [&](int wholeDigits, int fractionDigits) {
    std::string text;
    for (int d = 0; d < wholeDigits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    if (fractionDigits >= 0) text.push_back('.');
    for (int d = 0; d < fractionDigits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    return text;
  };
  for (const Edition* edition : {&kDecathlonEdition, &kHeptathlonMetricEdition}) {
    for (int row = 0; row < edition->eventCount; ++row) {
      const EventSpec& spec = edition->events[row];
      for (int i = 0; i < 3000; ++i) {
        const int whole = 1 + static_cast<int>(random() % 4);
        // Runs from -1 to 3: -1 leaves out the point, 0 ends the number with a bare point, as in
        // "12.".
        const int fraction = static_cast<int>(random() % 5) - 1;
        const std::string plain = number(whole, fraction);
        const std::string two = std::to_string(random() % 60);
        const std::string inches = std::to_string(random() % 12);
        // Every form in the list is built before one is picked, so the unused ones draw random
        // digits too. Each modulus must equal the length of its list, as the index is unchecked.
        // The last form has 21 digits, more than a double can hold.
        const std::string cell =
            spec.kind == Track
                ? std::vector<std::string>{plain, plain + "h", two + ":" + plain.substr(0, 2),
                                           two + ":0" + number(1, fraction) + "h",
                                           number(18, 3)}[i % 5]
                : std::vector<std::string>{plain,
                                           two + "'" + inches + "\"",
                                           two + "' " + inches + "." + number(2, -1),
                                           two + "'" + inches + ".25''",
                                           two + "'",
                                           number(17, 4)}[i % 6];
        SCOPED_TRACE(cell);
        const MarkScore score = ScoreMarkStrictly(*edition, spec, cell);
        // The first two characters of a plain number may be 60 to 99, as in "12:73". Only that
        // refusal is skipped; any other fails below.
        if (score.status == MarkStatus::Unreadable &&
            std::string(score.problem) == "seconds of 60 or more")
          continue;
        ASSERT_EQ(score.status, MarkStatus::Scored) << score.problem;
        EXPECT_EQ(score.points,
                  PointsForMark(*edition, spec, std::string(cell.begin(), cell.end())));
      }
    }
  }
}

TEST(StrictMark, APlainNumberInAJumpOrThrowIsInTheEditionsUnits) {
  EXPECT_EQ(Score(kLongJump, "7.45", kDecathlonMetricEdition).points, 922);
  EXPECT_EQ(Score(kShotPut, "16.02", kDecathlonMetricEdition).points, 852);
  // The foot mark outweighs the edition's metres: 846, as in the US edition.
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
  // The reasons are matched word for word, and the cells fix which one applies: letters after a
  // number are reported as such, but DNF, with no number, is not a mark. The h of a hand time must
  // touch its number and stand alone.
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
    // Stops the test here, because a mark that was not refused may have no problem text to build
    // the string from.
    ASSERT_EQ(score.status, MarkStatus::Unreadable);
    EXPECT_EQ(std::string(score.problem), c.problem);
  }
}

}  // namespace
