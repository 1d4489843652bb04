// Costs of the drawing the sheet repaints with: a full-screen fill, a row of labels, and a
// font's first use (a size the glyph tables do not hold, drawn from the nearest they do).
#include <benchmark/benchmark.h>

#include "gdi/device_context.h"
#include "windows.h"

namespace {

HFONT MakeFont(LONG height, LONG weight, const char16_t* face) {
  LOGFONTW request{};
  request.lfHeight = height;
  request.lfWeight = weight;
  wcscpy(request.lfFaceName, face);
  return CreateFontIndirectW(&request);
}

void BM_FillScreen(benchmark::State& state) {
  HDC dc = handheld::CreateScreenDC(POINT{0, 0}, handheld::kScreenRect);
  HBRUSH brush = CreateSolidBrush(RGB(245, 245, 245));
  for (auto _ : state) {
    FillRect(dc, &handheld::kScreenRect, brush);
    benchmark::ClobberMemory();
  }
  DeleteObject(brush);
  handheld::DestroyScreenDC(dc);
}
BENCHMARK(BM_FillScreen);

// Ten event labels and ten cell texts, as one sheet page draws them.
void BM_DrawSheetTexts(benchmark::State& state) {
  HDC dc = handheld::CreateScreenDC(POINT{0, 26}, handheld::kWorkAreaRect);
  HFONT font = MakeFont(12, FW_NORMAL, u"San Serif");
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  const char16_t* labels[] = {u"100 m (sec)",       u"Long jump (ft-in)",  u"Shot put (ft-in)",
                              u"High jump (ft-in)", u"400 m (sec)",        u"110 m hurdles (sec)",
                              u"Discus (ft-in)",    u"Pole vault (ft-in)", u"Javelin (ft-in)",
                              u"1500 m (min:sec)"};
  for (auto _ : state) {
    for (int row = 0; row < 10; ++row) {
      RECT label{5, 10 + 22 * row, 110, 30 + 22 * row};
      DrawTextW(dc, labels[row], -1, &label, DT_LEFT | DT_WORDBREAK);
      RECT cell{193, 10 + 22 * row, 233, 30 + 22 * row};
      DrawTextW(dc, u"975", -1, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    benchmark::ClobberMemory();
  }
  DeleteObject(font);
  handheld::DestroyScreenDC(dc);
}
BENCHMARK(BM_DrawSheetTexts);

// A new height each time, so that every iteration matches and opens a face.
void BM_FirstUseOfAFont(benchmark::State& state) {
  HDC dc = handheld::CreateScreenDC(POINT{0, 0}, handheld::kScreenRect);
  LONG height = 8;
  for (auto _ : state) {
    HFONT font = MakeFont(height, FW_BOLD, u"Arial");
    height = height >= 300 ? 8 : height + 1;
    SelectObject(dc, font);
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    benchmark::DoNotOptimize(tm);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
  handheld::DestroyScreenDC(dc);
}
BENCHMARK(BM_FirstUseOfAFont)->Iterations(200);

}  // namespace
