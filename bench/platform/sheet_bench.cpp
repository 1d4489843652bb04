// Speed of the layer on the programs' screen: a ten-row sheet of labels, edit cells and
// buttons whose parent answers the colour messages as the programs' colour hook does.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/shell.h"
#include "windows.h"

namespace {

constexpr int kRows = 10;
constexpr COLORREF kBackground = RGB(245, 245, 245);

struct Sheet {
  HWND parent = nullptr;
  std::array<HWND, kRows> labels{};
  std::array<HWND, kRows> performances{};
  std::array<HWND, kRows> toPerformance{};
  std::array<HWND, kRows> toPoints{};
  std::array<HWND, kRows> points{};
  HWND total = nullptr;
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
  int clicks = 0;
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

// What a button press does in the programs: write a cell, then the total.
void OnClick(HWND button) {
  Sheet& sheet = TheSheet();
  for (int r = 0; r < kRows; ++r) {
    if (sheet.toPoints[r] != button) continue;
    ++sheet.clicks;
    const std::u16string points = sheet.clicks % 2 == 0 ? u"975" : u"976";
    SetWindowTextW(sheet.points[r], points.c_str());
    SetWindowTextW(sheet.total, points.c_str());
  }
}

LRESULT SheetParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(0, 0, 0));
      SelectObject(dc, TheSheet().font);
      return reinterpret_cast<LRESULT>(TheSheet().brush);
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) OnClick(reinterpret_cast<HWND>(lParam));
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

HWND Child(LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height) {
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         TheSheet().parent, nullptr, nullptr, nullptr);
}

void BuildSheet() {
  handheld::ResetPlatform();
  handheld::InstallShell();
  Sheet& sheet = TheSheet();
  sheet = Sheet{};
  LOGFONTW font{};
  font.lfHeight = 12;
  font.lfWeight = FW_NORMAL;
  const std::u16string face = u"San Serif";
  face.copy(font.lfFaceName, face.size());
  sheet.font = CreateFontIndirectW(&font);
  sheet.brush = CreateSolidBrush(kBackground);

  WNDCLASSW wc{};
  wc.lpfnWndProc = SheetParentProc;
  wc.hbrBackground = sheet.brush;
  wc.lpszClassName = u"SheetBench";
  RegisterClassW(&wc);
  sheet.parent =
      CreateWindowExW(0, u"SheetBench", u"Sheet", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  for (int r = 0; r < kRows; ++r) {
    const int y = 10 + 22 * r;
    sheet.labels[r] = Child(u"STATIC", u"110 m hurdles (sec)", 0, 5, y, 105, 20);
    sheet.performances[r] = Child(u"EDIT", u"00:14+", WS_BORDER, 115, y, 45, 20);
    sheet.toPerformance[r] = Child(u"BUTTON", nullptr, 0, 164, y, 10, 20);
    sheet.toPoints[r] = Child(u"BUTTON", nullptr, 0, 178, y, 10, 20);
    sheet.points[r] = Child(u"EDIT", u"975", WS_BORDER, 193, y, 40, 20);
  }
  sheet.total = Child(u"STATIC", u"0", 0, 115, 240, 70, 18);
}

void TearDownSheet() {
  DeleteObject(TheSheet().font);
  DeleteObject(TheSheet().brush);
  handheld::ResetPlatform();
}

// Everything on the screen drawn again: the navigation bar, the window and its 51 controls.
void BM_FullScreenRepaint(benchmark::State& state) {
  handheld::HeadlessScreen screen;
  BuildSheet();
  screen.RunUntilIdle();
  for (auto _ : state) {
    InvalidateRect(nullptr, nullptr, TRUE);
    screen.RunUntilIdle();
  }
  state.counters["frames"] = screen.FramesPresented();
  TearDownSheet();
}
BENCHMARK(BM_FullScreenRepaint)->Unit(benchmark::kMicrosecond);

// A tap on row 4's to-points button: press and release through the queue, BN_CLICKED to the
// parent, the cell and the total written (with their EN_UPDATE/EN_CHANGE), and the repaint of
// the button, the cell and the total.
void BM_TapButton(benchmark::State& state) {
  handheld::HeadlessScreen screen;
  BuildSheet();
  screen.RunUntilIdle();
  POINT centre{5, 10};
  ClientToScreen(TheSheet().toPoints[4], &centre);
  for (auto _ : state) {
    screen.Tap(centre.x, centre.y);
    screen.RunUntilIdle();
  }
  if (TheSheet().clicks != static_cast<int>(state.iterations())) {
    state.SkipWithError("a tap did not reach the parent as BN_CLICKED");
  }
  TearDownSheet();
}
BENCHMARK(BM_TapButton)->Unit(benchmark::kMicrosecond);

}  // namespace
