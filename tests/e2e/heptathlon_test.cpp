// The heptathlon program on the headless screen.
#include <gtest/gtest.h>

#include "app/program/app_shell.h"
#include "scoring/edition.h"
#include "tests/e2e/program_harness.h"

namespace {

constexpr int kLabel = 0, kPerformance = 1, kToPoints = 3, kPoints = 4;

TEST(HeptathlonProgram, StartsWithSevenVisibleRowsAndNoPageToggle) {
  ProgramRun run;
  EXPECT_EQ(TextOf(MainWindow), u"Sevenscore - US");
  int children = 0;
  for (HWND child = GetWindow(MainWindow, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    ++children;
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_NE(GetWindowLongW(child, GWL_USERDATA), 300);
  }
  EXPECT_EQ(children, 7 * 5 + 3);  // the rows, the total and the hint line
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(TextOf(run.Cell(row, kLabel)), kHeptathlonEdition.events[row].label);
  }
  EXPECT_EQ(TextOf(run.Cell(5, kLabel)), u"Javelin throw (ft)");
  EXPECT_EQ(run.Toggle(), nullptr);
  EXPECT_EQ(TextOf(run.TotalValue()), u"0");
}

TEST(HeptathlonProgram, RowsScoreWithTheHeptathlonTable) {
  ProgramRun run;
  run.TypeInto(3, kPerformance, u"23.8");
  run.Press(3, kToPoints);
  EXPECT_EQ(TextOf(run.Cell(3, kPoints)), u"1000");
  run.TypeInto(6, kPerformance, u"2:10");
  run.Press(6, kToPoints);
  EXPECT_EQ(TextOf(run.Cell(6, kPoints)), u"965");
  EXPECT_EQ(TextOf(run.TotalValue()), u"1965");
  // Where the decathlon program has its toggle, this one has nothing to press.
  run.Tap(215, 170 + 26);
  EXPECT_EQ(TextOf(run.TotalValue()), u"1965");
}

}  // namespace
