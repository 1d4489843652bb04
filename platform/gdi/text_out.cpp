// Fonts and single-line text: CreateFontIndirectW, ExtTextOutW, TextOutW and the measuring
// functions.
#include <algorithm>
#include <memory>
#include <vector>

#include "gdi/text_run.h"

namespace gdi = handheld::gdi;

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  return static_cast<HFONT>(gdi::AddObject(std::make_shared<gdi::Font>(*font)));
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* dx) {
  auto dc = gdi::FindDC(hdc);
  if (!dc || (!text && count > 0)) return FALSE;
  const int length = static_cast<int>(std::min<UINT>(count, INT32_MAX));
  gdi::Target target(*dc);
  if (rect && (options & ETO_OPAQUE)) target.Fill(*rect, handheld::ToPixel(dc->bkColor));
  if (rect && (options & ETO_CLIPPED)) target.ClipTo(*rect);
  if (length == 0) return TRUE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (!face) return FALSE;
  const auto run = gdi::DecodeText(text, length);
  std::vector<int> advances;
  if (dx) {
    advances.reserve(run.size());
    for (const gdi::TextUnit& unit : run) {
      int advance = 0;
      for (int i = 0; i < unit.length; ++i) advance += dx[unit.first + i];
      advances.push_back(advance);
    }
  }
  std::optional<COLORREF> background;
  if (dc->bkMode == OPAQUE) background = dc->bkColor;
  gdi::DrawRun(target, *face, x, y, run, advances, dc->textColor, background);
  return TRUE;
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
  if (count < 0) return FALSE;
  return ExtTextOutW(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, int* fit, int* dx,
                           SIZE* size) {
  auto dc = gdi::FindDC(hdc);
  if (!dc || count < 0 || (!text && count > 0)) return FALSE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (!face) return FALSE;
  int extent = 0;
  int fitting = 0;
  bool stillFits = true;
  for (const gdi::TextUnit& unit : gdi::DecodeText(text, count)) {
    extent = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{extent} + gdi::Advance(*face, unit), INT32_MAX));
    // Both halves of a surrogate pair report the pair's extent: it fits whole or not at all.
    for (int i = 0; i < unit.length; ++i) {
      if (dx) dx[unit.first + i] = extent;
    }
    stillFits = stillFits && extent <= maxExtent;
    if (stillFits) fitting += unit.length;
  }
  if (fit) *fit = fitting;
  if (size) *size = SIZE{extent, face->Metrics().cell};
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* size) {
  if (!size) return FALSE;
  return GetTextExtentExPointW(hdc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics) {
  auto dc = gdi::FindDC(hdc);
  if (!dc || !metrics) return FALSE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (!face) return FALSE;
  const gdi::FontMetrics& m = face->Metrics();
  *metrics = TEXTMETRICW{};
  metrics->tmHeight = m.cell;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmInternalLeading = m.internalLeading;
  metrics->tmExternalLeading = 0;
  metrics->tmAveCharWidth = m.aveCharWidth;
  metrics->tmMaxCharWidth = m.maxCharWidth;
  metrics->tmWeight = m.weight;
  return TRUE;
}
