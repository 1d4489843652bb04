// The bytes of one block: which rows are written, in what order, and the two record formats
// byte for byte.
#include "app/log/log_block.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_sheet_view.h"
#include "scoring/edition.h"

namespace {

SYSTEMTIME Date(int year, int month, int day) {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  date.wHour = 13;  // the time of day is never written
  date.wMinute = 45;
  return date;
}

const SYSTEMTIME k21May2006 = Date(2006, 5, 21);

std::string TotalLine(const std::string& date, const std::string& total) {
  return "\"" + date + "\",\"******** Total points (so far) ********\",\"" + total + "\"\r\n";
}

TEST(ScoreLogBlock, WorkedExampleByteForByte) {
  FakeSheetView view(kDecathlonEdition);
  view.SetRow(0, "10.5", "975");
  view.SetRow(1, "23'5\"", "846");
  view.SetRow(4, "48.2", "899");
  view.SetTotalText("2720");

  EXPECT_EQ(ScoreLogBlock(kDecathlonEdition, view, k21May2006),
            "\"05/21/2006/\",\"100 m (sec)\",\"10.5\",\"975\"\r\n"
            "\"05/21/2006/\",\"Long jump (ft)\",\"23'5\"\",\"846\"\r\n"
            "\"05/21/2006/\",\"400 m (sec)\",\"48.2\",\"899\"\r\n"
            "\"05/21/2006/\",\"******** Total points (so far) ********\",\"2720\"\r\n");
}

TEST(ScoreLogBlock, SheetWithoutPointsGivesOnlyTheTotalRecord) {
  FakeSheetView view(kDecathlonEdition);
  view.SetRow(3, "6'7\"", "");  // a performance alone does not make a record

  EXPECT_EQ(ScoreLogBlock(kDecathlonEdition, view, k21May2006), TotalLine("05/21/2006/", "0"));
}

TEST(ScoreLogBlock, PointsDecideAloneWhetherARowIsWritten) {
  FakeSheetView view(kHeptathlonEdition);
  view.SetRow(0, "", "1000");   // empty performance: written as ""
  view.SetRow(1, "5'9\"", "");  // empty points: left out
  view.SetRow(2, "40'", " ");   // blanks count as points
  view.SetRow(6, "", "abc");    // not a number: written unchanged
  view.SetTotalText("1000");

  EXPECT_EQ(ScoreLogBlock(kHeptathlonEdition, view, k21May2006),
            "\"05/21/2006/\",\"100 m hurdles (sec)\",\"\",\"1000\"\r\n"
            "\"05/21/2006/\",\"Shot put (ft)\",\"40'\",\" \"\r\n"
            "\"05/21/2006/\",\"800 m (sec)\",\"\",\"abc\"\r\n" +
                TotalLine("05/21/2006/", "1000"));
}

TEST(ScoreLogBlock, EveryRowOfBothDecathlonPagesInRowOrder) {
  FakeSheetView view(kDecathlonEdition);
  // Rows 7 to 9 sit on the page that is hidden at start; the view answers for them alike.
  view.SetRow(9, "4:30", "700");
  view.SetRow(7, "15'9\"", "849");
  view.SetRow(2, "45'", "750");
  view.SetTotalText("2299");

  EXPECT_EQ(ScoreLogBlock(kDecathlonEdition, view, k21May2006),
            "\"05/21/2006/\",\"Shot put (ft)\",\"45'\",\"750\"\r\n"
            "\"05/21/2006/\",\"Pole vault (ft)\",\"15'9\"\",\"849\"\r\n"
            "\"05/21/2006/\",\"1500 m (sec)\",\"4:30\",\"700\"\r\n" +
                TotalLine("05/21/2006/", "2299"));
}

TEST(ScoreLogBlock, QuotesAndCommasAreNotEscaped) {
  FakeSheetView view(kDecathlonEdition);
  view.SetLabel(0, "100 m, \"wind\" (sec)");
  view.SetRow(0, "10,5\"\"", "9,75");
  view.SetTotalText("\"0\"");

  EXPECT_EQ(ScoreLogBlock(kDecathlonEdition, view, k21May2006),
            "\"05/21/2006/\",\"100 m, \"wind\" (sec)\",\"10,5\"\"\",\"9,75\"\r\n" +
                TotalLine("05/21/2006/", "\"0\""));
}

TEST(ScoreLogBlock, DateFieldPadding) {
  struct Case {
    SYSTEMTIME date;
    const char* field;
  };
  const Case cases[] = {
      {Date(2006, 3, 5), "03/05/2006/"},  // month and day get a leading zero
      {Date(2006, 12, 31), "12/31/2006/"},
      {Date(999, 1, 1), "01/01/ 999/"},      // the year is padded with blanks, not zeros
      {Date(12345, 10, 9), "10/09/12345/"},  // and never cut
  };
  FakeSheetView view(kHeptathlonEdition);
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreLogBlock(kHeptathlonEdition, view, c.date), TotalLine(c.field, "0"));
  }
}

TEST(ScoreLogBlock, TextsInWindows1252) {
  FakeSheetView view(kDecathlonEdition);
  view.SetRow(0, "10.5\u00e9", "975\u20ac");  // é and € are in the code page
  view.SetRow(1, "\u0416", "\u4e2d");         // Cyrillic and CJK are not
  view.SetTotalText("975");

  const std::string block = ScoreLogBlock(kDecathlonEdition, view, k21May2006);
  EXPECT_EQ(block,
            "\"05/21/2006/\",\"100 m (sec)\",\"10.5\xe9\",\"975\x80\"\r\n"
            "\"05/21/2006/\",\"Long jump (ft)\",\"?\",\"?\"\r\n" +
                TotalLine("05/21/2006/", "975"));
  EXPECT_NE(block.substr(0, 3), "\xef\xbb\xbf");  // no byte-order mark
}

TEST(ScoreLogBlock, LongTextsAreWrittenWhole) {
  // Beyond the 54-character cells, the 255-byte records and the 1024-character formatter.
  const std::string label(300, 'L');
  const std::string performance(1500, 'P');
  const std::string points(700, '9');
  const std::string total(2000, '7');
  FakeSheetView view(kDecathlonEdition);
  view.SetLabel(5, label);
  view.SetRow(5, performance, points);
  view.SetTotalText(total);

  const std::string expected = "\"05/21/2006/\",\"" + std::string(300, 'L') + "\",\"" +
                               std::string(1500, 'P') + "\",\"" + std::string(700, '9') + "\"\r\n" +
                               TotalLine("05/21/2006/", std::string(2000, '7'));
  EXPECT_EQ(ScoreLogBlock(kDecathlonEdition, view, k21May2006), expected);
}

}  // namespace
