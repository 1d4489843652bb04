// A long random session: taps anywhere, keystrokes and menu commands (never Exit). Nothing may
// crash; after every press of a sheet button, focused or not, the total is the sum the points
// cells give; and the input panel is up exactly while an edit cell has the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/program/app_shell.h"
#include "scoring/row_calculations.h"
#include "shell/shell_windows.h"
#include "tests/e2e/program_harness.h"

namespace {

// Taps in one session.
int SessionLength() {
  const char* setting = std::getenv("TENSCORE_RANDOM_TAPS");
  return setting ? std::atoi(setting) : 100000;
}

bool IsSheetButton(HWND window) {
  if (window == nullptr || GetParent(window) != MainWindow) return false;
  const LONG tag = GetWindowLongW(window, GWL_USERDATA);
  return tag >= 100 && tag < 400;
}

// The File > Exit item, right above the bar at its left end, is never tapped.
bool OnExitItem(int x, int y) {
  return x < 120 && y >= 274 && y < 294;
}

TEST(RandomSession, TotalAlwaysFollowsThePointsCells) {
  const unsigned seed = 20061218;
  std::mt19937 random(seed);
  const int length = SessionLength();
  ProgramRun run;
  const int rows = ProgramEdition().eventCount;
  const std::u16string keys = u"0123456789.:'\"- +ab";
  const UINT specialKeys[] = {VK_BACK, VK_DELETE, VK_LEFT,   VK_RIGHT, VK_HOME,
                              VK_END,  VK_RETURN, VK_ESCAPE, VK_TAB};

  int taps = 0;
  for (int step = 0; taps < length; ++step) {
    if (HasFatalFailure()) FAIL() << "seed " << seed << ", step " << step;
    const int action = std::uniform_int_distribution<int>(0, 9)(random);
    if (action < 6) {
      int x = std::uniform_int_distribution<int>(0, 239)(random);
      int y = std::uniform_int_distribution<int>(0, 319)(random);
      if (OnExitItem(x, y)) continue;
      ++taps;
      POINT p{x, y};
      HWND target = WindowFromPoint(p);
      // An open menu holds the stylus: such a tap only closes it and presses nothing.
      const bool presses =
          IsSheetButton(target) && IsWindowEnabled(MainWindow) && GetCapture() == nullptr;
      run.Tap(x, y);
      ASSERT_FALSE(run.Finished()) << "seed " << seed << ", step " << step;
      if (!presses) continue;
      std::vector<std::string> points;
      for (int row = 0; row < rows; ++row) points.push_back(Narrow(TextOf(run.Cell(row, 4))));
      ASSERT_EQ(Narrow(TextOf(run.TotalValue())), TotalFromPointsTexts(points))
          << "seed " << seed << ", step " << step;
    } else if (action < 9) {
      const std::size_t count = std::uniform_int_distribution<std::size_t>(1, 4)(random);
      std::u16string text;
      for (std::size_t i = 0; i < count; ++i) {
        text.push_back(
            keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)]);
      }
      run.Type(text);
    } else {
      const std::size_t key = std::uniform_int_distribution<std::size_t>(0, 9)(random);
      // The last draw stands for Shift+Tab.
      run.Key(specialKeys[std::min<std::size_t>(key, 8)], key == 9);
    }
    // The input panel is up exactly while an edit cell has the focus, whatever moved it.
    HWND focus = GetFocus();
    const bool cellFocused = focus != nullptr && GetParent(focus) == MainWindow &&
                             GetWindowLongW(focus, GWL_USERDATA) == 0 && !IsSheetButton(focus);
    ASSERT_EQ(handheld::InputPanelIsUp(), cellFocused) << "seed " << seed << ", step " << step;
  }
}

}  // namespace
