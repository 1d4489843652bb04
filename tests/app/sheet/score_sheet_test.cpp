/*
 * Drives ScoreSheet without a window, by sending it the command codes and control tags that a real
 * sheet would send. The controller reads and writes texts through FakeSheetView, which keeps them
 * in memory and logs each change in order. A test types into cells directly, sends a command, then
 * checks the cells, total and hint, or the exact sequence of calls. Commands of code 0 run the
 * action named by the tag and then recompute the total; other codes leave cells and total alone,
 * though an edit clears a hint.
 */
#include "app/sheet/score_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// A sheet without a screen: holds the texts and records every call that changes something.
class FakeSheetView : public SheetView {
 public:
  // One row per event of the edition. Rows are reached through at(), so a controller that strays
  // past the last event throws and fails the test instead of passing unnoticed.
  explicit FakeSheetView(const Edition& edition) : cells_(edition.eventCount) {}

  std::string CellText(int row, SheetColumn column) const override {
    return cells_.at(row)[column];
  }
  void SetCellText(int row, SheetColumn column, const std::string& text) override {
    // The log has the row first and the column's number second: "SetCellText 0 4" is the points
    // cell of row 0. Tests compare these strings exactly, so a change of wording here breaks them.
    calls.push_back("SetCellText " + std::to_string(row) + " " + std::to_string(column));
    cells_.at(row)[column] = text;
  }
  std::string TotalText() const override { return total_; }
  void SetTotalText(const std::string& text) override {
    calls.push_back("SetTotalText");
    total_ = text;
  }
  // Visibility is logged but not stored, and the texts stay, so a hidden row still answers
  // CellText with its points.
  void ShowRow(int row, bool shown) override {
    calls.push_back((shown ? "show " : "hide ") + std::to_string(row));
  }
  void SetToggleCaption(const std::string& text) override {
    calls.push_back("caption " + std::string(text.begin(), text.end()));
  }
  void SetHintText(const std::string& text) override {
    calls.push_back("hint " + std::string(text.begin(), text.end()));
    // Kept besides the log so that a test can read the current hint after clearing calls. A hint
    // being cleared is logged as "hint " with nothing after it.
    hint = text;
  }

  // Typing into a cell goes through the user, not through the controller.
  void Type(int row, SheetColumn column, const std::string& text) { cells_.at(row)[column] = text; }
  const std::string& Cell(int row, SheetColumn column) const { return cells_.at(row)[column]; }

  // Holds the changes since the start or since a test last cleared it; texts entered with Type are
  // not logged.
  std::vector<std::string> calls;
  std::string hint;

 private:
  std::vector<std::array<std::string, 5>> cells_;
  std::string total_ = "0";
};

// Code 0 is a button press and also a menu command. The others are notifications from edit fields,
// of which kEnChange alone is expected to have an effect, and then only on a hint.
constexpr std::uint16_t kClicked = 0;
constexpr std::uint16_t kEnSetFocus = 0x0100;
constexpr std::uint16_t kEnKillFocus = 0x0200;
constexpr std::uint16_t kEnChange = 0x0300;
constexpr std::uint16_t kEnUpdate = 0x0400;

// Row actions are told apart by tag alone: a base for the direction plus the row, counted from 0.
constexpr ControlTag ToPoints(int row) {
  return TAG_TO_POINTS_BASE + row;
}
constexpr ControlTag ToPerformance(int row) {
  return TAG_TO_PERFORMANCE_BASE + row;
}

struct Sheet {
  explicit Sheet(const Edition& edition) : view(edition), sheet(edition, view) {}
  // Must stay declared before sheet: members are built in this order, and sheet is constructed
  // with this view.
  FakeSheetView view;
  ScoreSheet sheet;
};

TEST(ScoreSheetTest, TypicalRoadThroughTheHundredMetres) {
  Sheet s(kDecathlonEdition);
  s.view.Type(0, ColPerformance, "10.5");
  s.sheet.OnCommand(kClicked, ToPoints(0));
  EXPECT_EQ(s.view.Cell(0, ColPoints), "975");
  EXPECT_EQ(s.view.Cell(0, ColPerformance), "10.5");
  EXPECT_EQ(s.view.TotalText(), "975");
  // The row action changes one cell, then the total follows.
  EXPECT_EQ(s.view.calls, (std::vector<std::string>{"SetCellText 0 4", "SetTotalText"}));

  s.view.calls.clear();
  s.sheet.OnCommand(kClicked, ToPerformance(0));
  // The way back is not exact: the time is written in whole seconds with "+" after it, so the 10.5
  // that was typed comes back as 00:10+. The points are left as they were.
  EXPECT_EQ(s.view.Cell(0, ColPerformance), "00:10+");
  EXPECT_EQ(s.view.Cell(0, ColPoints), "975");
  EXPECT_EQ(s.view.TotalText(), "975");
  EXPECT_EQ(s.view.calls, (std::vector<std::string>{"SetCellText 0 1", "SetTotalText"}));
}

TEST(ScoreSheetTest, RowActionsTouchOnlyTheirCell) {
  Sheet s(kDecathlonEdition);
  for (int row = 0; row < 10; ++row) {
    s.view.Type(row, ColLabel, "label");
    s.view.Type(row, ColPerformance, "1");
    s.view.Type(row, ColPoints, "1");
  }
  s.sheet.OnCommand(kClicked, ToPoints(1));  // long jump, 1 ft: short of B
  s.sheet.OnCommand(kClicked, ToPerformance(9));
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(s.view.Cell(row, ColLabel), "label");
    EXPECT_EQ(s.view.Cell(row, ColPerformance), row == 9 ? "07:54+" : "1");
    EXPECT_EQ(s.view.Cell(row, ColPoints), row == 1 ? "0" : "1");
  }
  // Nine rows still count 1 point each and the long jump now counts 0.
  EXPECT_EQ(s.view.TotalText(), "9");
}

// Fields: a feet-and-inches mark is inches, a plain number decimal feet.
TEST(ScoreSheetTest, FieldMarksInFeetAndInches) {
  Sheet s(kDecathlonEdition);
  s.view.Type(1, ColPerformance, "23'5\"");
  s.view.Type(7, ColPerformance, "16");
  s.sheet.OnCommand(kClicked, ToPoints(1));
  s.sheet.OnCommand(kClicked, ToPoints(7));
  EXPECT_EQ(s.view.Cell(1, ColPoints), "846");
  EXPECT_EQ(s.view.Cell(7, ColPoints), "873");
  EXPECT_EQ(s.view.TotalText(), "1719");
  s.sheet.OnCommand(kClicked, ToPerformance(1));
  // Points are whole numbers, so 846 stands for a mark slightly short of the 281 inches entered.
  // Cut to whole inches that is 280, or 23' 4", with "+" for the rest.
  EXPECT_EQ(s.view.Cell(1, ColPerformance), "23' 4\"+");
}

TEST(ScoreSheetTest, ATextThatIsNoMarkEmptiesThePointsAndSaysWhy) {
  // Each case pairs a typed text with the expected hint, which is the text, a colon and the
  // reason; a lone ":" therefore gives "::". Blank texts are no mark either but bring no hint. In
  // "1e400" the exponent is not read as part of the number, so it counts as letters.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"  ", ""},
      {"abc", "abc: not a mark"},
      {":", ":: not a mark"},
      {"10,5", "10,5: a comma for the decimal point"},
      {"1e400", "1e400: a unit or letters after the mark"},
  };
  for (const auto& [text, hint] : cases) {
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    Sheet s(kDecathlonEdition);
    s.view.Type(0, ColPerformance, text);
    // Old points are put in first, so the checks can tell an emptied cell from one never written,
    // and show that the stale 900 leaves the total.
    s.view.Type(0, ColPoints, "900");
    s.sheet.OnCommand(kClicked, ToPoints(0));
    EXPECT_EQ(s.view.Cell(0, ColPoints), "");
    EXPECT_EQ(s.view.TotalText(), "0");
    EXPECT_EQ(s.view.hint, hint);
  }
  Sheet s(kDecathlonEdition);
  s.view.Type(0, ColPerformance, "0");  // a mark, though an unlikely one: scored, and told
  s.sheet.OnCommand(kClicked, ToPoints(0));
  EXPECT_EQ(s.view.Cell(0, ColPoints), "4758");
  EXPECT_EQ(s.view.hint, "0 s: 4758 points");
}

TEST(ScoreSheetTest, EmptyPointsGiveThePerformanceAtZeroPoints) {
  Sheet s(kDecathlonEdition);
  // An empty points cell counts as 0, which for the 100 m is 18 seconds. The cell itself stays
  // empty; no "0" is filled in.
  s.sheet.OnCommand(kClicked, ToPerformance(0));
  EXPECT_EQ(s.view.Cell(0, ColPerformance), "00:18+");
  EXPECT_EQ(s.view.Cell(0, ColPoints), "");
  EXPECT_EQ(s.view.TotalText(), "0");
}

// The total reads the leading number of each points cell; the to-performance button wants a
// number and says so.
TEST(ScoreSheetTest, PointsThatAreNoNumber) {
  Sheet s(kDecathlonEdition);
  s.view.Type(9, ColPoints, "4:05");
  s.view.Type(9, ColPerformance, "4:40");
  s.sheet.OnCommand(kClicked, TAG_PLAIN);
  // The total takes the 4 before the colon, while the button below refuses the same text.
  EXPECT_EQ(s.view.TotalText(), "4");
  s.sheet.OnCommand(kClicked, ToPerformance(9));
  // A refused conversion also empties the target cell, so the old 4:40 cannot be taken for the
  // result.
  EXPECT_EQ(s.view.Cell(9, ColPerformance), "");
  EXPECT_EQ(s.view.hint, "4:05: not a number of points");
  // Blanks around a number are accepted, and the successful press clears the earlier hint.
  s.view.Type(9, ColPoints, " 245 ");
  s.sheet.OnCommand(kClicked, ToPerformance(9));
  EXPECT_EQ(s.view.Cell(9, ColPerformance), "06:04+");
  EXPECT_EQ(s.view.hint, "");
}

TEST(ScoreSheetTest, TheHintGoesWithTheNextPressOrAnEdit) {
  Sheet s(kDecathlonEdition);
  s.view.Type(1, ColPerformance, "6.40");  // decimal feet: far too short for a long jump
  s.sheet.OnCommand(kClicked, ToPoints(1));
  EXPECT_EQ(s.view.Cell(1, ColPoints), "0");
  EXPECT_EQ(s.view.hint, "6.40 ft: 0 points");
  s.view.calls.clear();
  s.sheet.OnCommand(kEnSetFocus, TAG_PLAIN);
  EXPECT_EQ(s.view.hint, "6.40 ft: 0 points") << "a focus change is no edit";
  s.sheet.OnCommand(kEnChange, TAG_PLAIN);
  EXPECT_EQ(s.view.hint, "");
  // The edit causes this one call: the total is not recomputed while the user types.
  EXPECT_EQ(s.view.calls, std::vector<std::string>{"hint "});

  // Brings the hint back, so that the page toggle has one to clear.
  s.sheet.OnCommand(kClicked, ToPoints(1));
  s.view.calls.clear();
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);
  EXPECT_EQ(s.view.hint, "");
  // The hint goes before the caption and the rows change.
  EXPECT_EQ(s.view.calls.front(), "hint ");
}

TEST(ScoreSheetTest, UndoPutsBackTheLastRowActionOnce) {
  Sheet s(kDecathlonEdition);
  s.view.Type(0, ColPerformance, "10.5");
  s.view.Type(0, ColPoints, "900");
  s.sheet.OnCommand(kClicked, ToPoints(0));
  s.view.Type(1, ColPerformance, "23'5\"");
  s.sheet.OnCommand(kClicked, ToPerformance(1));          // the mis-tap: the mark is replaced
  EXPECT_EQ(s.view.Cell(1, ColPerformance), " 7' 2\"+");  // the mark at 0 points
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);           // changes no cell: the undo stays
  // Undo holds one step. It restores the mark in row 1 but not the 900 that the earlier action
  // replaced in row 0, and with the step used up the second call returns false and changes
  // nothing.
  EXPECT_TRUE(s.sheet.Undo());
  EXPECT_EQ(s.view.Cell(1, ColPerformance), "23'5\"");
  EXPECT_EQ(s.view.Cell(0, ColPoints), "975");
  EXPECT_EQ(s.view.TotalText(), "975");
  EXPECT_FALSE(s.sheet.Undo());
  EXPECT_EQ(s.view.Cell(0, ColPoints), "975");
}

TEST(ScoreSheetTest, ClearEmptiesEveryCellAndCanBeUndone) {
  Sheet s(kDecathlonEdition);
  EXPECT_FALSE(s.sheet.HasText());
  s.view.Type(0, ColLabel, "100 m");
  EXPECT_FALSE(s.sheet.HasText()) << "labels are no cells";
  s.view.Type(8, ColPerformance, "180'");
  s.sheet.OnCommand(kClicked, ToPoints(8));
  // Typed after the button press and not yet in the total. Clear has to save the cells as they
  // stand, not as the last action left them.
  s.view.Type(3, ColPoints, "700");
  EXPECT_TRUE(s.sheet.HasText());
  s.sheet.Clear();
  EXPECT_FALSE(s.sheet.HasText());
  EXPECT_EQ(s.view.TotalText(), "0");
  EXPECT_EQ(s.view.Cell(0, ColLabel), "100 m");
  EXPECT_TRUE(s.sheet.Undo());
  EXPECT_EQ(s.view.Cell(8, ColPerformance), "180'");
  EXPECT_EQ(s.view.Cell(3, ColPoints), "700");
  // The restored cells are summed again: 700 typed by hand and 661 scored for the 180 feet.
  EXPECT_EQ(s.view.TotalText(), "1361");
}

TEST(ScoreSheetTest, SaturatedResultsAreShownAtTheBounds) {
  Sheet s(kDecathlonEdition);
  // Sixty-one nines as a distance and 1 followed by 300 zeros as points: both lie far outside the
  // range of an int.
  s.view.Type(1, ColPerformance, "9" + std::string(60, '9'));
  s.view.Type(0, ColPoints, "1" + std::string(300, '0'));
  s.sheet.OnCommand(kClicked, ToPoints(1));
  s.sheet.OnCommand(kClicked, ToPerformance(0));
  // Points stop at the largest 32-bit int and the time stops at zero instead of going negative.
  // The total stops at the same limit, although it adds two huge values.
  EXPECT_EQ(s.view.Cell(1, ColPoints), "2147483647");
  EXPECT_EQ(s.view.Cell(0, ColPerformance), "00:00+");
  EXPECT_EQ(s.view.TotalText(), "2147483647");
}

// No points text is cut at 24 characters: a long one counts whole.
TEST(ScoreSheetTest, TotalReadsLongPointsTextsWhole) {
  Sheet s(kHeptathlonEdition);
  // The digits that matter lie beyond position 24 in both texts, 42 and 33 characters long. A cut
  // there would leave 0 in each; read whole they give 95 + 900 = 995.
  s.view.Type(2, ColPoints, std::string(40, '0') + "95");
  s.view.Type(5, ColPoints, std::string(30, ' ') + "900");
  s.sheet.OnCommand(kClicked, TAG_PLAIN);
  EXPECT_EQ(s.view.TotalText(), "995");
}

TEST(ScoreSheetTest, PageToggleOrder) {
  Sheet s(kDecathlonEdition);
  s.view.Type(8, ColPoints, "90");
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);
  EXPECT_EQ(s.sheet.Page(), SecondPage);
  // The leaving page is hidden before the other is shown, so rows of both are not visible
  // together. Rows 0 to 6 form the first page and 7 to 9 the second. No hint call appears, because
  // there was no hint to clear.
  EXPECT_EQ(s.view.calls, (std::vector<std::string>{"caption <", "hide 0", "hide 1", "hide 2",
                                                    "hide 3", "hide 4", "hide 5", "hide 6",
                                                    "show 7", "show 8", "show 9", "SetTotalText"}));
  s.view.calls.clear();
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);
  EXPECT_EQ(s.sheet.Page(), FirstPage);
  EXPECT_EQ(s.view.calls, (std::vector<std::string>{"caption >", "hide 7", "hide 8", "hide 9",
                                                    "show 0", "show 1", "show 2", "show 3",
                                                    "show 4", "show 5", "show 6", "SetTotalText"}));
  EXPECT_EQ(s.view.TotalText(), "90");
  EXPECT_EQ(s.view.Cell(8, ColPoints), "90");
}

// Points typed by hand wait for the next command of code 0; hidden rows count.
TEST(ScoreSheetTest, HandTypedPointsAndHiddenRows) {
  Sheet s(kDecathlonEdition);
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);
  s.view.Type(8, ColPoints, "90");
  s.sheet.OnCommand(kClicked, TAG_PAGE_TOGGLE);
  EXPECT_EQ(s.sheet.Page(), FirstPage);
  // Row 8 is hidden again on the first page, yet its 90 points count.
  EXPECT_EQ(s.view.TotalText(), "90");
  s.view.Type(1, ColPoints, "850");
  s.view.calls.clear();
  // Crosses four notification codes with four kinds of tag. With no hint to clear, even an edit
  // must leave the log empty, and the 850 typed above stays out of the total until a command of
  // code 0 gives 90 + 850 = 940.
  for (std::uint16_t code : {kEnSetFocus, kEnChange, kEnUpdate, kEnKillFocus}) {
    for (ControlTag tag : {TAG_PLAIN, ToPoints(1), ToPerformance(1), TAG_PAGE_TOGGLE}) {
      s.sheet.OnCommand(code, tag);
    }
  }
  EXPECT_TRUE(s.view.calls.empty());
  EXPECT_EQ(s.view.TotalText(), "90");
  EXPECT_EQ(s.sheet.Page(), FirstPage);
  s.sheet.OnCommand(kClicked, TAG_PLAIN);  // a menu command
  EXPECT_EQ(s.view.TotalText(), "940");
}

// Tags that name no row action only recompute the total; rows outside the table are never
// touched.
TEST(ScoreSheetTest, TagsWithoutARowAction) {
  const std::vector<ControlTag> common = {TAG_PLAIN, TAG_EMPHASIS, 99,   110,  210, 250,
                                          400,       -1,           -101, -200, 1000};
  std::vector<ControlTag> heptathlon = common;
  // These are added for the heptathlon alone: its seven rows fit on one page, so the toggle does
  // nothing, and 107 and 207 lie just past its last row.
  heptathlon.insert(heptathlon.end(), {TAG_PAGE_TOGGLE, 107, 207});
  for (const auto& [edition, tags] :
       {std::pair{&kDecathlonEdition, common}, std::pair{&kHeptathlonEdition, heptathlon}}) {
    for (ControlTag tag : tags) {
      SCOPED_TRACE(tag);
      Sheet s(*edition);
      s.view.Type(0, ColPoints, "12");
      s.sheet.OnCommand(kClicked, tag);
      // One call and no more: the tag fell through to the total without touching a cell, the
      // caption or a row.
      EXPECT_EQ(s.view.calls, std::vector<std::string>{"SetTotalText"});
      EXPECT_EQ(s.view.TotalText(), "12");
      EXPECT_EQ(s.sheet.Page(), FirstPage);
    }
  }
}

TEST(ScoreSheetTest, HeptathlonSheet) {
  Sheet s(kHeptathlonEdition);
  const std::string marks[] = {"13.5", "5'10\"", "45", "23.8", "20'6\"", "150'", "2:10"};
  // Each press sums the whole sheet again, so the total checked below is complete after the
  // seventh row.
  for (int row = 0; row < 7; ++row) {
    s.view.Type(row, ColPerformance, marks[row]);
    s.sheet.OnCommand(kClicked, ToPoints(row));
  }
  EXPECT_EQ(s.view.Cell(0, ColPoints), "1050");
  EXPECT_EQ(s.view.Cell(3, ColPoints), "1000");
  EXPECT_EQ(s.view.Cell(6, ColPoints), "965");
  EXPECT_EQ(s.view.TotalText(), "6445");
  s.sheet.OnCommand(kClicked, ToPerformance(6));
  EXPECT_EQ(s.view.Cell(6, ColPerformance), "02:10+");
}

}  // namespace
