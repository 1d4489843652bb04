#include "tests/e2e/program_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/grid/sheet_layout.h"
#include "app/program/app_shell.h"
#include "handheld/platform_reset.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"
#include "scoring/edition.h"

namespace {

// Screen points of the menu bar's buttons and of the popup items (20 pixels each, right above
// the bar).
POINT MenuPoint(const char* menu) {
  return std::strcmp(menu, "File") == 0 ? POINT{12, 307} : POINT{45, 307};
}
// The first two programs' File menu holds Save and Exit; the newer ones' New, Save and Exit.
bool HasNewCommand() {
  return &ProgramEdition() != &kDecathlonEdition && &ProgramEdition() != &kHeptathlonEdition;
}
int ItemIndex(const char* item) {
  const int first = HasNewCommand() ? 1 : 0;
  if (std::strcmp(item, "New") == 0) return 0;
  if (std::strcmp(item, "Exit") == 0) return first + 1;
  if (std::strcmp(item, "Save") == 0) return first;
  return 0;  // About
}
int ItemCount(const char* menu) {
  return std::strcmp(menu, "File") == 0 ? (HasNewCommand() ? 3 : 2) : 1;
}

int RowTop(int row) {
  const int rowsPerPage = ProgramEdition().rowsPerPage;
  return 10 + 22 * (row < rowsPerPage ? row : row - rowsPerPage);
}
const ControlPlace& ColumnPlace(int column) {
  return LayoutOf(ProgramEdition().rowLayout).row[column];
}

}  // namespace

ProgramRun::ProgramRun() {
  handheld::ResetPlatform();
  handheld::InstallShell();
  thread_ = std::thread([this] {
    result_ = WinMain(handheld::InstanceOf(ProgramResources()), nullptr, nullptr, SW_SHOW);
    finished_ = true;
  });
  Idle();
}

ProgramRun::~ProgramRun() {
  if (thread_.joinable()) {
    if (!finished_) screen_.Close();
    thread_.join();
  }
  handheld::ResetPlatform();
}

void ProgramRun::Idle() {
  // The program comes to rest waiting for input, or ends.
  for (int waited = 0; waited < 10000; waited += 20) {
    if (finished_ || screen_.WaitIdle(std::chrono::milliseconds(20))) return;
  }
  FAIL() << "the program did not come to rest";
}

void ProgramRun::Tap(int x, int y) {
  screen_.Tap(x, y);
  Idle();
}

void ProgramRun::Type(const std::u16string& text) {
  screen_.Type(text);
  Idle();
}

void ProgramRun::Key(UINT virtualKey, bool shift) {
  if (shift) screen_.KeyDown(VK_SHIFT);
  screen_.Key(virtualKey);
  if (shift) screen_.KeyUp(VK_SHIFT);
  Idle();
}

void ProgramRun::TapMenu(const char* menu, const char* item) {
  const POINT button = MenuPoint(menu);
  Tap(button.x, button.y);
  const int top = 294 - handheld::kMenuItemHeight * ItemCount(menu);
  Tap(button.x + 10, top + handheld::kMenuItemHeight * ItemIndex(item) + 10);
}

HWND ProgramRun::ControlAt(int x, int y) const {
  for (HWND child = GetWindow(MainWindow, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    POINT p{x, y + 26};
    if (PtInRect(&r, p)) {
      // Hidden rows share their places with the first rows: prefer what is shown.
      if (IsWindowVisible(child)) return child;
    }
  }
  return nullptr;
}

HWND ProgramRun::Cell(int row, int column) const {
  // Walk every child: a row's cell is the one at its column and row top, shown or hidden, and
  // rows of the second page are told apart from the first by the order of creation.
  int seen = 0;
  const int rowsPerPage = ProgramEdition().rowsPerPage;
  const int wanted = row < rowsPerPage ? 0 : 1;
  for (HWND child = GetWindow(MainWindow, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    if (r.left == ColumnPlace(column).x && r.top == RowTop(row) + 26 &&
        r.right - r.left == ColumnPlace(column).width) {
      if (seen == wanted) return child;
      ++seen;
    }
  }
  return nullptr;
}

void ProgramRun::TypeInto(int row, int column, const std::u16string& text) {
  TapClient(ColumnPlace(column).x + ColumnPlace(column).width - 3, RowTop(row) + 10);
  Type(text);
}

void ProgramRun::Press(int row, int column) {
  TapClient(ColumnPlace(column).x + 5, RowTop(row) + 10);
}

POINT ProgramRun::PageTogglePoint() {
  return POINT{LayoutOf(ProgramEdition().rowLayout).pageToggleX + 10, 176};
}

int ProgramRun::Join() {
  thread_.join();
  return result_;
}

std::u16string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

std::filesystem::path BesideThisProgram(const std::string& fileName) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / fileName;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LogDateField() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[32];
  std::snprintf(date, sizeof date, "\"%02d/%02d/%4d/\"", now.wMonth, now.wDay, now.wYear);
  return date;
}
