// SaveScoreLog on the headless screen: the message box it shows, Enter closing it, and the
// block it leaves in the log beside the running program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/log/score_log.h"
#include "fake_sheet_view.h"
#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/shell.h"
#include "temp_dir.h"

namespace {

std::u16string TextOf(HWND window) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The box's message is the text of its child that is not the OK button.
std::u16string MessageOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) != IDOK) return TextOf(child);
  }
  return {};
}

// The log's place as the file system names it, byte for byte, found without the program's own
// path decoding. (The log's names are ASCII.)
std::filesystem::path LogBesideThisProgram(const Edition& edition) {
  const std::u16string name = edition.logFileName;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         std::string(name.begin(), name.end());
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

struct Seen {
  HWND mainWindow = nullptr;
  HWND box = nullptr;
  std::u16string navigationTitle;
  std::u16string caption;
  std::u16string message;
  bool closedByEnter = false;
  int result = -1;  // what SaveScoreLog returned
};

// Runs one save as the program does, on a UI thread of its own, and looks at its box from
// here.
Seen SaveOnTheScreen(const Edition& edition, const SheetView& view) {
  handheld::ResetPlatform();
  handheld::InstallShell();
  handheld::HeadlessScreen screen;
  Seen seen;
  std::promise<HWND> created;
  std::promise<int> returned;
  std::future<int> result = returned.get_future();
  std::thread ui([&] {
    const WNDCLASSW windowClass{0,       MainProc, 0,       0,       nullptr,
                                nullptr, nullptr,  nullptr, nullptr, u"ScoreLogTest"};
    RegisterClassW(&windowClass);
    HWND main =
        CreateWindowExW(0, u"ScoreLogTest", edition.title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    created.set_value(main);
    SetScoreLogContext({nullptr, main, &edition, &view});
    returned.set_value(SaveScoreLog());
  });
  seen.mainWindow = created.get_future().get();
  if (screen.WaitIdle()) {
    seen.box = GetActiveWindow();
    seen.navigationTitle = screen.Title();
    seen.caption = TextOf(seen.box);
    seen.message = MessageOf(seen.box);
    screen.Key(VK_RETURN);
    // SaveScoreLog returns once the box is dismissed.
    seen.closedByEnter = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  }
  if (!seen.closedByEnter) screen.Close();
  ui.join();
  seen.result = result.get();
  seen.closedByEnter = seen.closedByEnter && !IsWindow(seen.box);
  handheld::ResetPlatform();
  return seen;
}

// What a copy of this program said and whether its tests passed.
struct RunResult {
  bool passed = false;
  std::string output;
};

// Runs the copy's tests that match `filter` (disabled ones too) with the environment changed:
// a variable set to null is unset.
RunResult RunCopy(const std::filesystem::path& copy, const std::string& filter,
                  const std::vector<std::pair<std::string, const char*>>& environment) {
  const std::string output = (copy.parent_path() / "output.txt").string();
  const std::string filterOption = "--gtest_filter=" + filter;
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    for (const auto& [name, value] : environment) {
      if (value != nullptr) {
        ::setenv(name.c_str(), value, 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execl(copy.c_str(), copy.c_str(), filterOption.c_str(), "--gtest_also_run_disabled_tests",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  RunResult result;
  result.passed =
      ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.output = ReadFileBytes(output);
  std::filesystem::remove(output);
  return result;
}

// One test for every outcome: they share the log beside this program, so they must not run
// side by side in separate processes.
TEST(SaveScoreLog, ReportsEachOutcomeInAMessageBoxThatEnterCloses) {
  enum class Log { Absent, Directory, FullDevice, Fifo };
  struct Case {
    const char* what;
    const Edition& edition;
    Log log;
    const char16_t* message;
  };
  const Case cases[] = {
      {"decathlon", kDecathlonEdition, Log::Absent, u"Saved as tenscore.txt"},
      {"heptathlon", kHeptathlonEdition, Log::Absent, u"Saved as heptathlon.txt"},
      // A directory stands in the log's place: the open fails, nothing is created.
      {"log cannot be opened", kDecathlonEdition, Log::Directory, u"Could not save tenscore.txt"},
      {"disk full", kDecathlonEdition, Log::FullDevice, u"Could not save tenscore.txt"},
      // Nobody reads it: the save must neither wait for a reader nor write into it.
      {"FIFO in the log's place", kDecathlonEdition, Log::Fifo, u"Could not save tenscore.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path log = LogBesideThisProgram(c.edition);
    std::filesystem::remove_all(log);
    if (c.log == Log::Directory) std::filesystem::create_directory(log);
    if (c.log == Log::FullDevice) std::filesystem::create_symlink("/dev/full", log);
    if (c.log == Log::Fifo) {
      ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
    }
    FakeSheetView view(c.edition);
    view.SetRow(0, "10.5", "975");
    view.SetTotalText("975");

    const Seen seen = SaveOnTheScreen(c.edition, view);

    EXPECT_NE(seen.box, nullptr);
    EXPECT_NE(seen.box, seen.mainWindow);
    EXPECT_EQ(seen.navigationTitle, c.edition.title);
    EXPECT_EQ(seen.caption, c.edition.title);
    EXPECT_EQ(seen.message, c.message);
    EXPECT_TRUE(seen.closedByEnter);
    EXPECT_EQ(seen.result, 0);
    if (c.log == Log::Directory) {
      EXPECT_TRUE(std::filesystem::is_empty(log));
    }
    if (c.log == Log::Absent) {
      const std::string bytes = ReadFileBytes(log.string());
      EXPECT_NE(bytes.find(",\"100 m"), std::string::npos);
      EXPECT_TRUE(bytes.ends_with(",\"******** Total points (so far) ********\",\"975\"\r\n"));
    }
    std::filesystem::remove_all(log);
  }
}

// Runs the test above in a copy of this program placed in a folder of each kind of name: the
// saves must land beside the copy, byte for byte. A folder whose name is not UTF-8 has its
// UTF-8 spelling beside it, where a save through a re-encoded path would go instead.
TEST(SaveScoreLog, SavesBesideTheProgramWhateverItsFolderIsNamed) {
  struct Case {
    const char* what;
    std::string folder;
    std::string decoy;  // empty: none
  };
  const Case cases[] = {
      {"ASCII", "scores", ""},
      {"UTF-8", "jos\xC3\xA9", ""},
      {"Latin-1", "caf\xE9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path folder = dir.path() / c.folder;
    std::filesystem::create_directory(folder);
    if (!c.decoy.empty()) std::filesystem::create_directory(dir.path() / c.decoy);
    const std::filesystem::path copy = folder / "save_score_log_test";
    std::filesystem::copy_file("/proc/self/exe", copy);
    const RunResult run =
        RunCopy(copy, "SaveScoreLog.ReportsEachOutcomeInAMessageBoxThatEnterCloses", {});
    EXPECT_TRUE(run.passed) << run.output;
    if (!c.decoy.empty()) {
      EXPECT_TRUE(std::filesystem::is_empty(dir.path() / c.decoy));
    }
  }
}

// Only run by the test below, in a copy of this program: one save, wherever the log lies.
TEST(SaveScoreLog, DISABLED_SavesOneSheet) {
  FakeSheetView view(kDecathlonEdition);
  view.SetRow(0, "10.5", "975");
  view.SetTotalText("975");
  EXPECT_EQ(SaveOnTheScreen(kDecathlonEdition, view).message, u"Saved as tenscore.txt");
}

// A copy of this program in an installed tree (bin/ with share/tenscore/installed beside it)
// saves into the user's data directory, making the program's folder there at the first save,
// and leaves nothing beside itself; without the marker the same copy saves beside itself.
TEST(SaveScoreLog, AnInstalledProgramSavesInTheUsersDataDirectory) {
  TempDir dir;
  const std::string home = (dir.path() / "home").string();
  const std::string dataHome = (dir.path() / "data").string();
  struct Case {
    const char* what;
    bool installed;
    const char* xdgDataHome;
    std::string log;  // relative to the temporary folder
  };
  const Case cases[] = {
      {"installed, XDG_DATA_HOME set", true, dataHome.c_str(), "data/tenscore/tenscore.txt"},
      {"installed, the default data home", true, nullptr,
       "home/.local/share/tenscore/tenscore.txt"},
      {"installed, XDG_DATA_HOME not absolute", true, "data",
       "home/.local/share/tenscore/tenscore.txt"},
      {"not installed", false, dataHome.c_str(), "prefix/bin/tenscore.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path() / "prefix");
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(dataHome);
    std::filesystem::create_directories(dir.path() / "prefix/bin");
    std::filesystem::create_directory(home);
    if (c.installed) {
      std::filesystem::create_directories(dir.path() / "prefix/share/tenscore");
      std::ofstream(dir.path() / "prefix/share/tenscore/installed") << "installed\n";
    }
    const std::filesystem::path copy = dir.path() / "prefix/bin/save_score_log_test";
    std::filesystem::copy_file("/proc/self/exe", copy);

    const RunResult run = RunCopy(copy, "SaveScoreLog.DISABLED_SavesOneSheet",
                                  {{"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", home.c_str()}});
    EXPECT_TRUE(run.passed) << run.output;

    const std::string bytes = ReadFileBytes((dir.path() / c.log).string());
    EXPECT_TRUE(bytes.ends_with(",\"******** Total points (so far) ********\",\"975\"\r\n"))
        << c.log;
    if (c.installed) {
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefix/bin/tenscore.txt"));
      const auto folder = std::filesystem::path(dir.path() / c.log).parent_path();
      EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::group_all,
                std::filesystem::perms::none);
    }
  }
}

}  // namespace
