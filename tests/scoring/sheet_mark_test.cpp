// The score sheet's reading: the strict reader with the sheet's own texts, and its hints.
#include "scoring/sheet_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

std::string Ascii(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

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
        const std::u16string written = MarkNeeded(edition, spec, points);
        SCOPED_TRACE(std::string(entry.program) + " row " + std::to_string(row) + " " +
                     Ascii(written));
        const SheetMark mark = ReadSheetMark(edition, spec, written);
        ASSERT_EQ(mark.status, MarkStatus::Scored);
        EXPECT_EQ(mark.points, PointsForMark(edition, spec, written));
        // Marks to the measured resolution earn their points; whole seconds and inches are
        // the floor and may fall short.
        if (edition.markResolution == MarkResolution::Measured) {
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
    std::u16string text;
  };
  const Case cases[] = {
      {"tenscore", 0, u"10.5"},        {"tenscore", 0, u" 10.50 "},
      {"tenscore", 0, u"10.8h"},       {"tenscore", 0, u"10.8H"},
      {"tenscore", 0, u"10.8 h"},      {"tenscore", 9, u"4:05.3"},
      {"tenscore", 9, u"4:36.1h"},     {"tenscore", 1, u"23'5\""},
      {"tenscore", 1, u"23' 5"},       {"tenscore", 1, u"23'"},
      {"tenscore", 1, u"23.5"},        {"tenscore", 1, u"23'5''"},
      {"heptathlon", 6, u"2:10"},      {"heptathlon", 1, u"5'10\""},
      {"tenscore-metric", 1, u"7.45"}, {"pentathlon-metric", 4, u"2:12.5"},
      {"tenscore", 0, u"00:11+"},      {"tenscore", 7, u"16' 4\"+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + Ascii(c.text));
    const Edition& edition = Named(c.program);
    const SheetMark mark = ReadSheetMark(edition, edition.events[c.row], c.text);
    ASSERT_EQ(mark.status, MarkStatus::Scored);
    EXPECT_EQ(mark.points, PointsForMark(edition, edition.events[c.row], c.text));
    EXPECT_EQ(mark.hint, u"");
  }
}

TEST(SheetMark, HintsSayWhyAndHowAMarkWasRead) {
  struct Case {
    const char* program;
    int row;
    std::u16string text;
    MarkStatus status;
    std::u16string hint;
  };
  const Case cases[] = {
      {"pentathlon", 0, u"x8.45", MarkStatus::Unreadable, u"x8.45: not a mark"},
      {"pentathlon", 1, u"5,10", MarkStatus::Unreadable, u"5,10: a comma for the decimal point"},
      {"pentathlon", 2, u"45'13\"", MarkStatus::Unreadable, u"45'13\": inches of 12 or more"},
      {"pentathlon", 4, u"2:75", MarkStatus::Unreadable, u"2:75: seconds of 60 or more"},
      {"tenscore-metric", 1, u" 7,80 ", MarkStatus::Unreadable,
       u"7,80: a comma for the decimal point"},
      {"tenscore", 1, u"4:05", MarkStatus::Unreadable,
       u"4:05: minutes and seconds in a jump or throw"},
      {"tenscore", 1, u"23'5\"h", MarkStatus::Unreadable,
       u"23'5\"h: a unit or letters after the mark"},
      {"tenscore", 0, u"10.5 11.2", MarkStatus::Unreadable, u"10.5 11.2: two marks in one cell"},
      {"tenscore", 0, u"10.5++", MarkStatus::Unreadable, u"10.5++: not a mark"},
      {"tenscore", 0, u"-10.5", MarkStatus::Unreadable, u"-10.5: not a mark"},
      {"tenscore", 0, u"1234567890123456789", MarkStatus::Scored,
       u"1234567890123456... s: 0 points"},
      {"tenscore", 1, u"6.40", MarkStatus::Scored, u"6.40 ft: 0 points"},
      {"tenscore-metric", 1, u"2.5", MarkStatus::Scored, u"2.5 m: 16 points"},
      {"tenscore", 9, u"4.05", MarkStatus::Scored, u"4.05 s: 3385 points"},
      {"tenscore", 0, u"17.83", MarkStatus::Scored, u"17.83 s: 1 point"},
      {"tenscore", 1, u"6'", MarkStatus::Scored, u"6': 0 points"},
      {"tenscore", 0, u"", MarkStatus::Empty, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + Ascii(c.text));
    const Edition& edition = Named(c.program);
    const SheetMark mark = ReadSheetMark(edition, edition.events[c.row], c.text);
    EXPECT_EQ(mark.status, c.status);
    EXPECT_EQ(Ascii(mark.hint), Ascii(c.hint));
    EXPECT_EQ(Ascii(MarkHint(edition, edition.events[c.row], c.text)), Ascii(c.hint));
    EXPECT_EQ(MarkHint(edition, edition.events[c.row], Ascii(c.text)), Ascii(c.hint))
        << "the narrow form says the same";
  }
}

TEST(SheetMark, PointsCells) {
  EXPECT_EQ(ReadSheetPoints(u"").status, MarkStatus::Empty);
  EXPECT_EQ(ReadSheetPoints(u" 975 ").points, 975.0);
  EXPECT_EQ(ReadSheetPoints(u"975.5").points, 975.5);
  EXPECT_EQ(ReadSheetPoints(u"-20").points, -20.0);
  for (const std::u16string text : {u"4:05", u"9 75", u"97 5", u"abc", u"1e3", u"-", u"."}) {
    SCOPED_TRACE(Ascii(text));
    const SheetPoints points = ReadSheetPoints(text);
    EXPECT_EQ(points.status, MarkStatus::Unreadable);
    EXPECT_EQ(points.hint, text + u": not a number of points");
    EXPECT_EQ(PointsHint(text), points.hint);
  }
}

}  // namespace
