// The recording window class.
#include "window_fixture.h"

#include <algorithm>
#include <ostream>

#include "handheld/platform_reset.h"
#include "handheld/shell.h"

namespace window_test {

const WCHAR kRecorderClass[] = u"Recorder";
LRESULT createResult = 0;
CREATESTRUCTW lastCreate{};

std::vector<Message>& Log() {
  static std::vector<Message> log;
  return log;
}

std::vector<Message> LogOf(std::initializer_list<UINT> kinds) {
  std::vector<Message> out;
  std::ranges::copy_if(Log(), std::back_inserter(out),
                       [&](const Message& m) { return std::ranges::count(kinds, m.msg) > 0; });
  return out;
}

std::vector<Paint>& Paints() {
  static std::vector<Paint> paints;
  return paints;
}

std::vector<HWND>& FocusDuringKillFocus() {
  static std::vector<HWND> focus;
  return focus;
}

void PrintTo(const Message& m, std::ostream* os) {
  *os << "{hwnd " << m.hwnd << ", msg 0x" << std::hex << m.msg << ", wParam 0x" << m.wParam
      << ", lParam 0x" << m.lParam << std::dec << "}";
}

LONG PaintColour(COLORREF colour) {
  return static_cast<LONG>(colour + 1);
}

namespace {

void PaintOwnColour(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  Paints().push_back({hwnd, ps.rcPaint});
  const LONG data = GetWindowLongW(hwnd, GWL_USERDATA);
  if (data != 0) {
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(data - 1));
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  EndPaint(hwnd, &ps);
}

LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  switch (msg) {
    case WM_CREATE:
      lastCreate = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
      if (createResult != 0) return createResult;
      break;
    case WM_KILLFOCUS:
      FocusDuringKillFocus().push_back(GetFocus());
      break;
    case WM_PAINT:
      PaintOwnColour(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

void WindowTest::SetUp() {
  handheld::ResetPlatform();
  handheld::InstallShell();
  screen_ = std::make_unique<handheld::HeadlessScreen>();
  Log().clear();
  FocusDuringKillFocus().clear();
  Paints().clear();
  createResult = 0;
  lastCreate = CREATESTRUCTW{};
  WNDCLASSW wc{};
  wc.lpfnWndProc = &RecorderProc;
  wc.lpszClassName = kRecorderClass;
  ASSERT_NE(RegisterClassW(&wc), 0);
}

void WindowTest::TearDown() {
  handheld::ResetPlatform();
  screen_.reset();
}

HWND WindowTest::TopLevel(int x, int y, int width, int height, DWORD style, DWORD exStyle,
                          HWND owner) {
  return CreateWindowExW(exStyle, kRecorderClass, u"top", style, x, y, width, height, owner,
                         nullptr, nullptr, nullptr);
}

HWND WindowTest::Child(HWND parent, int x, int y, int width, int height, DWORD style, int id) {
  return CreateWindowExW(0, kRecorderClass, u"", style | WS_CHILD, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

}  // namespace window_test
