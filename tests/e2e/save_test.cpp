// File > Save through the whole program: the message box and the log beside the program file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/app_shell.h"
#include "tests/e2e/program_harness.h"

namespace {

std::filesystem::path LogBesideProgram() {
  WCHAR path[4096];
  GetModuleFileNameW(nullptr, path, 4096);
  return std::filesystem::path(Narrow(path)).parent_path() / "tenscore.txt";
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The box's text is that of its static child.
std::u16string BoxText(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) != IDOK && !TextOf(child).empty()) return TextOf(child);
  }
  return {};
}

TEST(SaveThroughTheProgram, ReportsTheFileAndAppendsTheBlock) {
  const std::filesystem::path log = LogBesideProgram();
  std::filesystem::remove(log);
  ProgramRun run;
  run.TypeInto(0, 1, u"10.5");
  run.Press(0, 3);
  run.TypeInto(4, 4, u"899");  // typed by hand after the last press: Save recomputes the total
  run.TapMenu("File", "Save");

  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  EXPECT_EQ(TextOf(box), u"Tenscore - US");
  EXPECT_EQ(run.Screen().Title(), u"Tenscore - US");
  EXPECT_EQ(BoxText(box), u"Saved as tenscore.txt");
  run.Screen().SavePng("tenscore_saved.png");
  run.Key(VK_RETURN);
  EXPECT_FALSE(IsWindow(box));

  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[32];
  std::snprintf(date, sizeof date, "\"%02d/%02d/%4d/\"", now.wMonth, now.wDay, now.wYear);
  const std::string d = date;
  EXPECT_EQ(ReadAll(log), d + ",\"100 m (sec)\",\"10.5\",\"975\"\r\n" + d +
                              ",\"400 m (sec)\",\"\",\"899\"\r\n" + d +
                              ",\"******** Total points (so far) ********\",\"1874\"\r\n");
  EXPECT_EQ(TextOf(run.TotalValue()), u"1874");
  std::filesystem::remove(log);
}

}  // namespace
