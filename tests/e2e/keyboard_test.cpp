// The sheet by keyboard and after a slip, through the whole program: a series typed with Tab and
// Enter alone, the selection that lets the next mark replace the last, the hint above the
// keypad, the menus and their shortcuts, undo after a mis-tap, a fresh sheet. Built into every
// program's test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/grid/sheet_layout.h"
#include "app/program/app_shell.h"
#include "scoring/edition_marks.h"
#include "scoring/sheet_mark.h"
#include "shell/shell_windows.h"
#include "tests/e2e/program_harness.h"

namespace {

constexpr int kPerformance = 1, kToPerformance = 2, kToPoints = 3, kPoints = 4;

const Edition& Sheet() {
  return ProgramEdition();
}

// A mark worth some 800 points in each row, in the sheet's own words.
std::u16string MarkFor(int row) {
  const std::string mark = MarkNeeded(Sheet(), Sheet().events[row], 800);
  return std::u16string(mark.begin(), mark.end());  // ASCII
}

void WithControl(ProgramRun& run, UINT key) {
  run.Screen().KeyDown(VK_CONTROL);
  run.Screen().Key(key);
  run.Screen().KeyUp(VK_CONTROL);
  run.Idle();
}

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

std::vector<std::uint32_t> NavigationBarPixels(ProgramRun& run) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 240; ++x) pixels.push_back(run.Screen().Pixel(x, y));
  }
  return pixels;
}

// No tap at all: Tab into the first cell, then mark, Enter, Tab, Tab for each row of the first
// page; the total follows every Enter.
TEST(Keyboard, ASeriesIsTypedWithTabAndEnterAlone) {
  ProgramRun run;
  run.Key(VK_TAB);
  int total = 0;
  for (int row = 0; row < Sheet().rowsPerPage && row < Sheet().eventCount; ++row) {
    SCOPED_TRACE(row);
    ASSERT_EQ(GetFocus(), run.Cell(row, kPerformance));
    run.Type(MarkFor(row));
    run.Key(VK_RETURN);
    const std::u16string points = TextOf(run.Cell(row, kPoints));
    total += std::stoi(Narrow(points));
    EXPECT_EQ(Narrow(TextOf(run.TotalValue())), std::to_string(total));
    EXPECT_EQ(GetFocus(), run.Cell(row, kPerformance)) << "Enter leaves the focus in the cell";
    run.Key(VK_TAB);
    run.Key(VK_TAB);
  }
  EXPECT_GT(total, 700 * std::min(Sheet().rowsPerPage, Sheet().eventCount));
}

TEST(Keyboard, FocusByKeySelectsTheTextSoThatTypingReplacesIt) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, MarkFor(0));
  run.Key(VK_RETURN);
  const std::u16string mark = TextOf(run.Cell(0, kPerformance));
  EXPECT_EQ(Selection(run.Cell(0, kPerformance)), (std::pair<DWORD, DWORD>{0, mark.size()}))
      << "after Enter the mark stands selected";
  run.Key(VK_TAB);
  run.Key(VK_TAB, true);
  EXPECT_EQ(Selection(run.Cell(0, kPerformance)), (std::pair<DWORD, DWORD>{0, mark.size()}));
  run.Type(u"9");
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"9");
  WithControl(run, 'A');
  run.Type(u"1");
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"1") << "Ctrl+A, then typing";
}

// With the keypad up the hint line is under the keypad: the navigation bar shows the hint until
// the cell is edited. The desktop window's title stays the program's.
TEST(Keyboard, TheHintStandsInTheNavigationBarWhileTheKeypadIsUp) {
  ProgramRun run;
  const std::vector<std::uint32_t> titleBar = NavigationBarPixels(run);
  run.TypeInto(1, kPerformance, u"7,80");
  run.Key(VK_RETURN);
  ASSERT_TRUE(handheld::InputPanelIsUp());
  EXPECT_EQ(TextOf(run.Cell(1, kPoints)), u"");
  EXPECT_NE(NavigationBarPixels(run), titleBar);
  EXPECT_EQ(run.Screen().Title(), Sheet().title);
  run.Screen().SavePng(std::string("keyboard_hint_above_keypad.png"));
  run.Type(u"7");  // replaces the selected text: an edit, and the hint goes
  EXPECT_EQ(NavigationBarPixels(run), titleBar);
}

TEST(Keyboard, ControlSSavesAndEscapeClosesTheMessage) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, MarkFor(0));
  WithControl(run, 'S');
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow) << "the Saved as message is up";
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), MarkFor(0)) << "no s typed";
  run.Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(GetActiveWindow(), MainWindow);
}

TEST(Keyboard, MenusOpenFromAltAndF10) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, u"1");
  run.Screen().KeyDown(VK_MENU);
  run.Screen().Key('H');
  run.Screen().KeyUp(VK_MENU);
  run.Idle();
  run.Key(VK_RETURN);
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow) << "Alt+H, Enter: the About box";
  run.Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"1") << "no h typed";

  run.Key(VK_F10);
  run.Key(VK_UP);  // the last item of File: Exit
  run.Key(VK_RETURN);
  EXPECT_TRUE(run.Finished());
}

TEST(Keyboard, UndoPutsBackWhatAMisTapReplaced) {
  ProgramRun run;
  std::u16string typed = MarkFor(1);
  typed.pop_back();  // as an athlete's mark is typed: without the "+" of a mark needed
  run.TypeInto(1, kPerformance, typed);
  run.Press(1, kToPoints);
  const std::u16string points = TextOf(run.Cell(1, kPoints));
  run.TypeInto(1, kPerformance, u"");
  run.Press(1, kToPerformance);  // the slip: the mark becomes the mark for its points
  ASSERT_NE(TextOf(run.Cell(1, kPerformance)), typed);
  WithControl(run, 'Z');
  EXPECT_EQ(TextOf(run.Cell(1, kPerformance)), typed);
  EXPECT_EQ(TextOf(run.Cell(1, kPoints)), points);
  WithControl(run, 'Z');
  EXPECT_EQ(TextOf(run.Cell(1, kPerformance)), typed) << "once";
  EXPECT_EQ(TextOf(run.TotalValue()), points);
}

// The keypad's own keys, on the screen's points: h, Tab, Enter and undo. No key of the
// keyboard is used.
TEST(Keyboard, TheKeypadTypesHandTimesMovesOnScoresAndUndoes) {
  ProgramRun run;
  const POINT key1{20, 264}, key0{40, 284}, point{100, 284}, h{180, 244}, tab{220, 244},
      enter{180, 284}, undo{220, 264};
  run.TypeInto(0, kPerformance, u"");
  for (const POINT p : {key1, key0, point, key1, h}) run.Tap(p.x, p.y);
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"10.1h");
  run.Tap(enter.x, enter.y);
  const SheetMark hand = ReadSheetMark(Sheet(), Sheet().events[0], "10.1h");
  EXPECT_EQ(Narrow(TextOf(run.Cell(0, kPoints))), std::to_string(hand.points));
  EXPECT_EQ(GetFocus(), run.Cell(0, kPerformance));
  run.Tap(tab.x, tab.y);
  EXPECT_EQ(GetFocus(), run.Cell(0, kPoints));
  run.Tap(undo.x, undo.y);
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"") << "undo takes the points back";
  EXPECT_EQ(TextOf(run.TotalValue()), u"0");
  EXPECT_TRUE(handheld::InputPanelIsUp());
}

// A finger between the row's two buttons presses the nearer one, and one just beside a button
// still presses it; a mouse there presses nothing. The press it meant by mistake is undone.
TEST(Touch, TapsBesideTheRowButtonsGoToTheNearerOne) {
  ProgramRun run;
  const SheetLayout& layout = LayoutOf(Sheet().rowLayout);
  const ControlPlace& toPerformance = layout.row[kToPerformance];
  const ControlPlace& toPoints = layout.row[kToPoints];
  const int y = 26 + 10 + 22 * 1 + 10;                        // the middle of row 1, on the screen
  const int gapLeft = toPerformance.x + toPerformance.width;  // first pixel after the button
  const int gapRight = toPoints.x - 1;                        // last pixel before the next
  ASSERT_LT(gapLeft, gapRight);
  std::u16string typed = MarkFor(1);
  typed.pop_back();
  run.TypeInto(1, kPerformance, typed);

  run.Tap(gapRight, y);  // a mouse: exactly where it points, on no control
  EXPECT_EQ(TextOf(run.Cell(1, kPoints)), u"");
  run.Screen().TouchTap(gapRight, y);
  run.Idle();
  const std::u16string points = TextOf(run.Cell(1, kPoints));
  EXPECT_NE(points, u"") << "the finger pressed to-points";
  EXPECT_EQ(TextOf(run.Cell(1, kPerformance)), typed);

  run.Screen().TouchTap(gapLeft, y);  // nearer to-performance: the slip
  run.Idle();
  EXPECT_NE(TextOf(run.Cell(1, kPerformance)), typed);
  WithControl(run, 'Z');
  EXPECT_EQ(TextOf(run.Cell(1, kPerformance)), typed);

  // Just beside the to-points button on its right, nearer to it than to the points cell.
  run.TypeInto(1, kPoints, u"");
  run.Key(VK_BACK);
  run.Key(VK_BACK);
  run.Key(VK_BACK);
  run.Key(VK_BACK);
  ASSERT_EQ(TextOf(run.Cell(1, kPoints)), u"");
  const int besideRight = toPoints.x + toPoints.width;
  ASSERT_LT(besideRight + 1, layout.row[kPoints].x);
  run.Screen().TouchTap(besideRight, y);
  run.Idle();
  EXPECT_EQ(TextOf(run.Cell(1, kPoints)), points);
}

// Ctrl+N, and File > New where the program has it: the question when any cell holds text.
TEST(Keyboard, AFreshSheetAfterAQuestion) {
  ProgramRun run;
  WithControl(run, 'N');
  EXPECT_EQ(GetActiveWindow(), MainWindow) << "an empty sheet asks nothing";
  run.TypeInto(0, kPerformance, MarkFor(0));
  run.Key(VK_RETURN);
  WithControl(run, 'N');
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  run.Screen().SavePng("keyboard_clear_question.png");
  run.Key(VK_ESCAPE);  // No
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), MarkFor(0));
  const bool hasNew = &Sheet() != &kDecathlonEdition && &Sheet() != &kHeptathlonEdition;
  if (hasNew) {
    run.TapMenu("File", "New");
  } else {
    WithControl(run, 'N');
  }
  ASSERT_NE(GetActiveWindow(), MainWindow);
  run.Key(VK_RETURN);  // Yes
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"");
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"");
  EXPECT_EQ(TextOf(run.TotalValue()), u"0");
}

}  // namespace
