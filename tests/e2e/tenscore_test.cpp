// The decathlon program, started through WinMain on the headless screen and worked by taps
// and keystrokes.
#include <gtest/gtest.h>

#include <string_view>

#include "app/program/app_shell.h"
#include "scoring/edition.h"
#include "shell/shell_windows.h"
#include "tests/e2e/program_harness.h"

namespace {

// A deleted brush can no longer be selected into a device context.
bool BrushIsAlive(HBRUSH brush) {
  HDC dc = GetDC(MainWindow);
  const bool alive = SelectObject(dc, brush) != nullptr;
  ReleaseDC(MainWindow, dc);
  return alive;
}

constexpr int kLabel = 0, kPerformance = 1, kToPerformance = 2, kToPoints = 3, kPoints = 4;

TEST(TenscoreProgram, StartsWithTheFirstPageShownAndEveryControlTagged) {
  ProgramRun run;
  EXPECT_EQ(TextOf(MainWindow), u"Tenscore - US");
  EXPECT_EQ(run.Screen().Title(), u"Tenscore - US");
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    for (int column = 0; column < 5; ++column) {
      HWND cell = run.Cell(row, column);
      ASSERT_NE(cell, nullptr) << "column " << column;
      EXPECT_EQ(IsWindowVisible(cell) != 0, row < 7) << "column " << column;
    }
    EXPECT_EQ(TextOf(run.Cell(row, kLabel)), kDecathlonEdition.events[row].label);
    EXPECT_EQ(TextOf(run.Cell(row, kPerformance)), u"");
    EXPECT_EQ(TextOf(run.Cell(row, kPoints)), u"");
    EXPECT_EQ(GetWindowLongW(run.Cell(row, kLabel), GWL_USERDATA), 0);
    EXPECT_EQ(GetWindowLongW(run.Cell(row, kPerformance), GWL_USERDATA), 0);
    EXPECT_EQ(GetWindowLongW(run.Cell(row, kToPerformance), GWL_USERDATA), 100 + row);
    EXPECT_EQ(GetWindowLongW(run.Cell(row, kToPoints), GWL_USERDATA), 200 + row);
    EXPECT_EQ(GetWindowLongW(run.Cell(row, kPoints), GWL_USERDATA), 0);
  }
  EXPECT_EQ(TextOf(run.ControlAt(10, 170)), u"Total points:");
  EXPECT_EQ(GetWindowLongW(run.ControlAt(10, 170), GWL_USERDATA), 1);
  EXPECT_EQ(TextOf(run.TotalValue()), u"0");
  EXPECT_EQ(GetWindowLongW(run.TotalValue(), GWL_USERDATA), 1);
  EXPECT_EQ(TextOf(run.Toggle()), u">");
  EXPECT_EQ(GetWindowLongW(run.Toggle(), GWL_USERDATA), 300);
}

TEST(TenscoreProgram, TypedHundredMetresTurnsIntoPointsAndBack) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, u"10.5");
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"10.5");
  run.Press(0, kToPoints);
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"975");
  EXPECT_EQ(TextOf(run.TotalValue()), u"975");
  run.Press(0, kToPerformance);
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"00:10+");
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"975");
}

TEST(TenscoreProgram, PageToggleSwapsRowsAndHiddenRowsStillCount) {
  ProgramRun run;
  run.Tap(215, 170 + 26);
  EXPECT_EQ(TextOf(run.Toggle()), u"<");
  EXPECT_FALSE(IsWindowVisible(run.Cell(0, kLabel)));
  EXPECT_TRUE(IsWindowVisible(run.Cell(8, kLabel)));
  run.TypeInto(8, kPoints, u"90");
  run.Screen().SavePng("tenscore_second_page.png");
  run.Tap(215, 170 + 26);
  EXPECT_EQ(TextOf(run.Toggle()), u">");
  EXPECT_TRUE(IsWindowVisible(run.Cell(0, kLabel)));
  EXPECT_FALSE(IsWindowVisible(run.Cell(8, kLabel)));
  EXPECT_EQ(TextOf(run.TotalValue()), u"90");
  run.TypeInto(1, kPoints, u"850");
  EXPECT_EQ(TextOf(run.TotalValue()), u"90") << "typing alone leaves the total";
  run.Press(3, kToPerformance);
  EXPECT_EQ(TextOf(run.TotalValue()), u"940");
}

TEST(TenscoreProgram, InputPanelIsUpWhileAnEditCellHasTheFocus) {
  ProgramRun run;
  EXPECT_FALSE(handheld::InputPanelIsUp());
  run.TypeInto(0, kPerformance, u"1");
  EXPECT_TRUE(handheld::InputPanelIsUp());
  run.Screen().SavePng("tenscore_input_panel.png");
  // From one cell to another the panel stays up.
  run.TypeInto(1, kPoints, u"2");
  EXPECT_EQ(GetFocus(), run.Cell(1, kPoints));
  EXPECT_TRUE(handheld::InputPanelIsUp());
  run.Press(0, kToPoints);
  EXPECT_FALSE(handheld::InputPanelIsUp());
}

TEST(TenscoreProgram, TabAndShiftTabStepThroughTheShownCellsInGridOrder) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, u"1");
  struct Step {
    bool shift;
    int row;
    int column;
  };
  const Step steps[] = {
      {false, 0, kPoints},      {false, 1, kPerformance}, {true, 0, kPoints},
      {true, 0, kPerformance},  {true, 6, kPoints},  // wraps, past the hidden rows
      {false, 0, kPerformance}, {false, 0, kPoints},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message()
                 << (step.shift ? "Shift+Tab to " : "Tab to ") << step.row << ", " << step.column);
    run.Key(VK_TAB, step.shift);
    EXPECT_EQ(GetFocus(), run.Cell(step.row, step.column));
    EXPECT_TRUE(handheld::InputPanelIsUp());
  }
  run.Type(u"12");
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"12");
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"1");
  run.Key(VK_RETURN);
  EXPECT_EQ(GetFocus(), run.Cell(0, kPoints)) << "Enter scores, and the focus stays";
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), u"12");
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"00:17+");
  EXPECT_EQ(TextOf(run.TotalValue()), u"12");

  // From a button the focus goes to the next cell after it.
  run.Press(2, kToPerformance);
  EXPECT_FALSE(handheld::InputPanelIsUp());
  run.Key(VK_TAB);
  EXPECT_EQ(GetFocus(), run.Cell(2, kPoints));
  EXPECT_TRUE(handheld::InputPanelIsUp());
  // On the second page only its rows take the focus.
  run.Tap(215, 170 + 26);
  run.Key(VK_TAB);
  EXPECT_EQ(GetFocus(), run.Cell(7, kPerformance));
  run.Key(VK_TAB, true);
  EXPECT_EQ(GetFocus(), run.Cell(9, kPoints));
}

TEST(TenscoreProgram, AboutBoxOpensFromHelpAndClosesOnOkOrEscape) {
  ProgramRun run;
  run.TapMenu("Help", "About");
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  run.Screen().SavePng("tenscore_about.png");
  EXPECT_FALSE(IsWindowEnabled(MainWindow));

  // The box fills the room between the two bars, its picture from its top, and leaves both
  // bars whole: the menu bar yellow, the navigation bar with the program's title.
  RECT place;
  GetWindowRect(box, &place);
  EXPECT_EQ(place.top, 26);
  EXPECT_EQ(place.bottom, 294);
  const handheld::Framebuffer frame = run.Screen().Frame();
  int sheetPixels = 0;
  for (int x = place.left; x < place.right; ++x) sheetPixels += frame.At(x, 26) == 0xF5F5F5;
  EXPECT_EQ(sheetPixels, 0) << "no strip of the sheet above the picture";
  for (int x : {5, 100, 200}) EXPECT_EQ(frame.At(x, 296), 0xFFFF00u) << "menu bar at x " << x;
  EXPECT_EQ(run.Screen().Title(), u"Tenscore - US");
  int titlePixels = 0;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 240; ++x) titlePixels += frame.At(x, y) == 0xFFFFFF;
  }
  EXPECT_GT(titlePixels, 50) << "the navigation bar shows the title";

  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  RECT r;
  GetWindowRect(ok, &r);
  run.Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
  EXPECT_EQ(GetActiveWindow(), MainWindow);

  // Escape closes it as Cancel.
  run.TapMenu("Help", "About");
  box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  run.Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(GetActiveWindow(), MainWindow);
}

// Statics and edits take the sheet's brush; a button asking for its colours gets the
// platform's answer and keeps its 3D face.
TEST(TenscoreProgram, ColourMessagesGoToTheHookExceptTheButtons) {
  ProgramRun run;
  HDC dc = GetDC(MainWindow);
  auto answer = [&](UINT msg, HWND control) {
    return reinterpret_cast<HBRUSH>(SendMessageW(MainWindow, msg, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control)));
  };
  EXPECT_EQ(answer(WM_CTLCOLOREDIT, run.Cell(0, kPerformance)), BackgroundBrush);
  EXPECT_EQ(answer(WM_CTLCOLORSTATIC, run.Cell(0, kLabel)), BackgroundBrush);
  for (HWND button : {run.Cell(0, kToPoints), run.Toggle()}) {
    EXPECT_EQ(answer(WM_CTLCOLORBTN, button), GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));
  }
  ReleaseDC(MainWindow, dc);
}

// A menu command recomputes the total before it acts, so points typed by hand count.
TEST(TenscoreProgram, MenuCommandsRecomputeTheTotalFirst) {
  for (const char* item : {"About", "Exit"}) {
    SCOPED_TRACE(item);
    ProgramRun run;
    run.TypeInto(0, kPoints, u"500");
    run.TypeInto(3, kPoints, u"250");
    ASSERT_EQ(TextOf(run.TotalValue()), u"0");
    run.TapMenu(std::string_view(item) == "Exit" ? "File" : "Help", item);
    EXPECT_EQ(TextOf(run.TotalValue()), u"750");
    if (std::string_view(item) == "Exit") {
      EXPECT_EQ(run.Join(), 0);
    } else {
      run.Key(VK_RETURN);  // the About box's Enter stands for OK
      EXPECT_EQ(GetActiveWindow(), MainWindow);
    }
  }
}

TEST(TenscoreProgram, FileExitEndsWinMainWithZeroAfterShutDown) {
  ProgramRun run;
  EXPECT_TRUE(BrushIsAlive(BackgroundBrush));
  run.TypeInto(0, kPoints, u"500");
  run.TapMenu("File", "Exit");
  EXPECT_EQ(run.Join(), 0);
  EXPECT_FALSE(BrushIsAlive(BackgroundBrush)) << "ShutDown deletes the brush";
  EXPECT_TRUE(IsWindow(MainWindow)) << "Exit does not destroy the main window";
}

TEST(TenscoreProgram, ClosingTheWindowEndsTheProgram) {
  ProgramRun run;
  run.Screen().Close();
  EXPECT_EQ(run.Join(), 0);
  EXPECT_FALSE(IsWindow(MainWindow));
}

}  // namespace
