// File > Save through the whole program: the message box and the log beside the program file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program/app_shell.h"
#include "tests/e2e/program_harness.h"

namespace {

// The box's text is that of its static child.
std::u16string BoxText(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) != IDOK && !TextOf(child).empty()) return TextOf(child);
  }
  return {};
}

TEST(SaveThroughTheProgram, ReportsTheFileAndAppendsTheBlock) {
  const std::filesystem::path log = BesideThisProgram("tenscore.txt");
  std::filesystem::remove(log);
  ProgramRun run;
  run.TypeInto(0, 1, u"10.5");
  run.Press(0, 3);
  run.TypeInto(4, 4, u"899");  // typed by hand after the last press: Save recomputes the total
  // The block is dated by the save: either day when it runs across midnight.
  const std::string before = LogDateField();
  run.TapMenu("File", "Save");
  const std::string after = LogDateField();

  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  EXPECT_EQ(TextOf(box), u"Tenscore - US");
  EXPECT_EQ(run.Screen().Title(), u"Tenscore - US");
  EXPECT_EQ(BoxText(box), u"Saved as tenscore.txt");
  run.Screen().SavePng("tenscore_saved.png");
  run.Key(VK_RETURN);
  EXPECT_FALSE(IsWindow(box));

  const auto block = [](const std::string& d) {
    return d + ",\"100 m (sec)\",\"10.5\",\"975\"\r\n" + d + ",\"400 m (sec)\",\"\",\"899\"\r\n" +
           d + ",\"******** Total points (so far) ********\",\"1874\"\r\n";
  };
  const std::string saved = ReadFileBytes(log);
  EXPECT_TRUE(saved == block(before) || saved == block(after)) << saved;
  EXPECT_EQ(TextOf(run.TotalValue()), u"1874");
  std::filesystem::remove(log);
}

}  // namespace
