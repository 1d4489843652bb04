#include "tests/platform_shell/shell_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "handheld/platform_reset.h"
#include "handheld/shell.h"
#include "tests/platform_shell/shell_resources.h"

namespace shell_test {
namespace {

constexpr WCHAR kOwnerClass[] = u"ShellTestOwner";

std::vector<OwnerMessage>& Log() {
  static std::vector<OwnerMessage> log;
  return log;
}

std::mutex probeMutex;
BoxProbe probe;

void NoteActiveBox(HWND owner) {
  HWND box = GetActiveWindow();
  if (box == nullptr || box == owner) return;
  BoxProbe seen;
  seen.seen = true;
  seen.title.resize(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1);
  seen.title.resize(static_cast<std::size_t>(
      GetWindowTextW(box, seen.title.data(), static_cast<int>(seen.title.size()))));
  for (HWND item = GetWindow(box, GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT)) {
    RECT rect;
    GetWindowRect(item, &rect);
    seen.items.emplace_back(GetDlgCtrlID(item), rect);
  }
  seen.ownerEnabled = IsWindowEnabled(owner) != FALSE;
  std::lock_guard lock(probeMutex);
  probe = seen;
}

LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      Log().push_back({msg, wParam, lParam});
      return 0;
    case WM_PAINT: {
      Log().push_back({msg, wParam, lParam});
      NoteActiveBox(hwnd);
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      HBRUSH brush = CreateSolidBrush(kOwnerColor);
      FillRect(hdc, &client, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void ModalDriver::Idle() {
  using namespace std::chrono_literals;
  for (auto waited = 0ms; waited < 10s; waited += 20ms) {
    if (finished_ || screen_.WaitIdle(20ms)) return;
  }
  ADD_FAILURE() << "the UI thread did not come to rest";
}

void ModalDriver::Tap(int x, int y) {
  screen_.Tap(x, y);
  Idle();
}

void ModalDriver::Key(UINT virtualKey) {
  screen_.Key(virtualKey);
  Idle();
}

void ShellTest::SetUp() {
  screen_ = std::make_unique<handheld::HeadlessScreen>();
  handheld::ResetPlatform();
  handheld::InstallShell();
  Log().clear();
  {
    std::lock_guard lock(probeMutex);
    probe = BoxProbe{};
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = OwnerProc;
  wc.lpszClassName = kOwnerClass;
  RegisterClassW(&wc);
  owner_ = CreateWindowExW(0, kOwnerClass, kOwnerTitle, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner_, nullptr);
  Settle();
}

void ShellTest::TearDown() {
  handheld::ResetPlatform();
  screen_.reset();
}

void ShellTest::Tap(int x, int y) {
  screen_->Tap(x, y);
  Settle();
}

HWND ShellTest::MakeMenuBar(DWORD flags, COLORREF color) {
  SHMENUBARINFO info{};
  info.cbSize = sizeof info;
  info.hwndParent = owner_;
  info.dwFlags = flags;
  info.nToolBarId = kMenuBarId;
  info.hInstRes = ShellInstance();
  info.clrBk = color;
  EXPECT_TRUE(SHCreateMenuBar(&info));
  Settle();
  return info.hwndMB;
}

HWND ShellTest::FocusedEdit() {
  HWND edit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200,
                              20, owner_, nullptr, nullptr, nullptr);
  SetFocus(edit);
  Settle();
  return edit;
}

void ShellTest::RunModal(const std::function<void()>& modal,
                         const std::function<void(ModalDriver&)>& script) {
  std::atomic<bool> finished{false};
  std::thread driver([&] {
    ModalDriver d(*screen_, finished);
    d.Idle();
    script(d);
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 10s && !finished; waited += 10ms) {
      std::this_thread::sleep_for(10ms);
    }
    if (!finished) {
      std::fprintf(stderr, "the modal box is still up after the script\n");
      std::abort();
    }
  });
  modal();
  finished = true;
  driver.join();
}

BoxProbe ShellTest::Probe() const {
  std::lock_guard lock(probeMutex);
  return probe;
}

std::vector<OwnerMessage> ShellTest::OwnerMessages(UINT msg) const {
  std::vector<OwnerMessage> out;
  for (const OwnerMessage& m : Log()) {
    if (m.msg == msg) out.push_back(m);
  }
  return out;
}

std::string ShellTest::SnapshotPath(const std::string& name) {
  return std::string(SHELL_SNAPSHOT_DIR) + "/" + name + ".png";
}

}  // namespace shell_test
