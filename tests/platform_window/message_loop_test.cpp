// A program's message loop on its own thread, driven through the headless screen: the loop
// paints and presents when idle, blocks for input and ends on the quit request.
#include <thread>

#include "handheld/screen.h"
#include "window_fixture.h"

namespace window_test {
namespace {

constexpr COLORREF kTeal = RGB(0, 128, 128);

// Like the programs' main window: painted in one colour, ends the loop when destroyed.
LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  if (msg == WM_DESTROY) PostQuitMessage(7);
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HBRUSH brush = CreateSolidBrush(kTeal);
    FillRect(dc, &ps.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int RunProgram() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &MainProc;
  wc.lpszClassName = u"LoopMain";
  RegisterClassW(&wc);
  CreateWindowExW(0, u"LoopMain", u"Loop", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  UnregisterClassW(u"LoopMain", nullptr);
  return static_cast<int>(msg.wParam);
}

using MessageLoopTest = WindowTest;

// Closes the program and waits for its thread even when an assertion ends the test early.
struct ProgramThread {
  handheld::HeadlessScreen& screen;
  std::thread thread;
  ~ProgramThread() {
    if (!thread.joinable()) return;
    screen.Close();
    thread.join();
  }
};

TEST_F(MessageLoopTest, LoopPresentsWhenIdleTakesInputAndEndsOnQuit) {
  int exitCode = -1;
  ProgramThread program{*screen_, std::thread([&] { exitCode = RunProgram(); })};
  ASSERT_TRUE(screen_->WaitIdle());
  EXPECT_EQ(screen_->FramesPresented(), 1);
  EXPECT_EQ(screen_->Title(), u"Loop");
  EXPECT_EQ(screen_->Pixel(120, 100), handheld::ToPixel(kTeal));

  Log().clear();
  screen_->Tap(30, 40);
  ASSERT_TRUE(screen_->WaitIdle());
  const auto taps = LogOf({WM_LBUTTONDOWN, WM_LBUTTONUP});
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0].lParam, MAKELPARAM(30, 14));
  EXPECT_EQ(screen_->FramesPresented(), 1);  // nothing was invalidated

  screen_->Close();
  program.thread.join();
  EXPECT_EQ(exitCode, 7);
}

}  // namespace
}  // namespace window_test
