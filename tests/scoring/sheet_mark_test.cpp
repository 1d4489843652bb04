// The score sheet's reading: the strict reader with the sheet's own texts, and its hints.
#include "scoring/sheet_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

std::string Ascii(const std::string& text) {
  return std::string(text.begin(), text.end());
}

// The program has to be in the catalog, because the result of FindEdition is dereferenced at once.
const Edition& Named(const char* program) {
  return *FindEdition(program);
}

// Every text the sheet writes reads back to the points it was written for, in every row of
// every program: the reader of marks needed is the sheet's own.
TEST(SheetMark, TheSheetsOwnTextsReadAsBefore) {
  for (const CatalogEntry& entry : EditionCatalog()) {
    const Edition& edition = *entry.edition;
    for (int row = 0; row < edition.eventCount; ++row) {
      const EventSpec& spec = edition.events[row];
      for (const int points : {0, 1, 99, 100, 512, 850, 1000, 1234, 1400}) {
        // MarkNeeded ends its texts with a '+', so the strict reader has to accept one at the end,
        // although it refuses two.
        const std::string written = MarkNeeded(edition, spec, points);
        SCOPED_TRACE(std::string(entry.program) + " row " + std::to_string(row) + " " +
                     Ascii(written));
        const SheetMark mark = ReadSheetMark(edition, spec, written);
        // ASSERT ends the whole test at the first unscored text, because the points compared below
        // mean something only for a scored mark.
        ASSERT_EQ(mark.status, MarkStatus::Scored);
        EXPECT_EQ(mark.points, PointsForMark(edition, spec, written));
        // Marks to the measured resolution earn their points; whole seconds and inches are
        // the floor and may fall short.
        if (edition.markResolution == MarkResolution::Measured) {
          // At least the points, not exactly: a step of 0.01 s can be worth more than one point.
          // In the first tenscore row 10.5 earns 975 and 10 earns 1096, about 2.4 points for each
          // hundredth, so some numbers of points are skipped.
          EXPECT_GE(mark.points, points);
        }
      }
    }
  }
}

// Marks the sheet read right before keep their points; hand times in the forms it took.
TEST(SheetMark, TypedMarksKeepTheirPoints) {
  struct Case {
    const char* program;
    int row;
    std::string text;
  };
  // No points are listed, because PointsForMark supplies the expected value: the case checks that
  // the strict reader agrees with it. Forms such as a blank before the "h" or two apostrophes as
  // the inch mark therefore have to be understood by both.
  const Case cases[] = {
      {"tenscore", 0, "10.5"},        {"tenscore", 0, " 10.50 "},
      {"tenscore", 0, "10.8h"},       {"tenscore", 0, "10.8H"},
      {"tenscore", 0, "10.8 h"},      {"tenscore", 9, "4:05.3"},
      {"tenscore", 9, "4:36.1h"},     {"tenscore", 1, "23'5\""},
      {"tenscore", 1, "23' 5"},       {"tenscore", 1, "23'"},
      {"tenscore", 1, "23.5"},        {"tenscore", 1, "23'5''"},
      {"heptathlon", 6, "2:10"},      {"heptathlon", 1, "5'10\""},
      {"tenscore-metric", 1, "7.45"}, {"pentathlon-metric", 4, "2:12.5"},
      {"tenscore", 0, "00:11+"},      {"tenscore", 7, "16' 4\"+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + Ascii(c.text));
    const Edition& edition = Named(c.program);
    const SheetMark mark = ReadSheetMark(edition, edition.events[c.row], c.text);
    ASSERT_EQ(mark.status, MarkStatus::Scored);
    EXPECT_EQ(mark.points, PointsForMark(edition, edition.events[c.row], c.text));
    // An ordinary mark gets no hint, so a hint on a scored mark stays a sign that the reading
    // deserves a second look.
    EXPECT_EQ(mark.hint, "");
  }
}

TEST(SheetMark, HintsSayWhyAndHowAMarkWasRead) {
  struct Case {
    const char* program;
    int row;
    std::string text;
    MarkStatus status;
    std::string hint;
  };
  // A refused mark shows its text without outer blanks, then the reason. A scored one shows how it
  // was read, with a unit unless the text has its own mark, as 6' does. Here 4.05 typed for 4:05
  // counts as seconds and earns 3385 points, which the hint reveals. Long texts are cut: the 19
  // digits show their first 16 and "...". An "h" after a jump is refused here, though ReadMark
  // ignores it.
  const Case cases[] = {
      {"pentathlon", 0, "x8.45", MarkStatus::Unreadable, "x8.45: not a mark"},
      {"pentathlon", 1, "5,10", MarkStatus::Unreadable, "5,10: a comma for the decimal point"},
      {"pentathlon", 2, "45'13\"", MarkStatus::Unreadable, "45'13\": inches of 12 or more"},
      {"pentathlon", 4, "2:75", MarkStatus::Unreadable, "2:75: seconds of 60 or more"},
      {"tenscore-metric", 1, " 7,80 ", MarkStatus::Unreadable,
       "7,80: a comma for the decimal point"},
      {"tenscore", 1, "4:05", MarkStatus::Unreadable,
       "4:05: minutes and seconds in a jump or throw"},
      {"tenscore", 1, "23'5\"h", MarkStatus::Unreadable,
       "23'5\"h: a unit or letters after the mark"},
      {"tenscore", 0, "10.5 11.2", MarkStatus::Unreadable, "10.5 11.2: two marks in one cell"},
      {"tenscore", 0, "10.5++", MarkStatus::Unreadable, "10.5++: not a mark"},
      {"tenscore", 0, "-10.5", MarkStatus::Unreadable, "-10.5: not a mark"},
      {"tenscore", 0, "1234567890123456789", MarkStatus::Scored, "1234567890123456... s: 0 points"},
      {"tenscore", 1, "6.40", MarkStatus::Scored, "6.40 ft: 0 points"},
      {"tenscore-metric", 1, "2.5", MarkStatus::Scored, "2.5 m: 16 points"},
      {"tenscore", 9, "4.05", MarkStatus::Scored, "4.05 s: 3385 points"},
      {"tenscore", 0, "17.83", MarkStatus::Scored, "17.83 s: 1 point"},
      {"tenscore", 1, "6'", MarkStatus::Scored, "6': 0 points"},
      {"tenscore", 0, "", MarkStatus::Empty, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + Ascii(c.text));
    const Edition& edition = Named(c.program);
    const SheetMark mark = ReadSheetMark(edition, edition.events[c.row], c.text);
    EXPECT_EQ(mark.status, c.status);
    EXPECT_EQ(Ascii(mark.hint), Ascii(c.hint));
    // MarkHint has to give the same words as the full reading, including no words for an empty
    // cell.
    EXPECT_EQ(Ascii(MarkHint(edition, edition.events[c.row], c.text)), Ascii(c.hint));
    EXPECT_EQ(MarkHint(edition, edition.events[c.row], Ascii(c.text)), Ascii(c.hint))
        << "the narrow form says the same";
  }
}

TEST(SheetMark, PointsCells) {
  // An empty cell has a status of its own, so it is neither 0 points nor an error.
  EXPECT_EQ(ReadSheetPoints("").status, MarkStatus::Empty);
  EXPECT_EQ(ReadSheetPoints(" 975 ").points, 975.0);
  EXPECT_EQ(ReadSheetPoints("975.5").points, 975.5);
  EXPECT_EQ(ReadSheetPoints("-20").points, -20.0);
  // Points cells are stricter than ReadDecimal, which stops at the first character it cannot use:
  // it would read "4:05" as 4 and take the exponent in "1e3". Here the whole text has to be a
  // plain number, with blanks allowed only around it.
  for (const std::string text : {"4:05", "9 75", "97 5", "abc", "1e3", "-", "."}) {
    SCOPED_TRACE(Ascii(text));
    const SheetPoints points = ReadSheetPoints(text);
    EXPECT_EQ(points.status, MarkStatus::Unreadable);
    EXPECT_EQ(points.hint, text + ": not a number of points");
    EXPECT_EQ(PointsHint(text), points.hint);
  }
}

}  // namespace
