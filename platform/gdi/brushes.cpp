// Solid brushes and the rectangles they paint.
#include <memory>

#include "gdi/dc_state.h"
#include "gdi/stock_objects.h"

using handheld::gdi::FindDC;
using handheld::gdi::Target;

HBRUSH CreateSolidBrush(COLORREF color) {
  auto brush = std::make_shared<handheld::gdi::Brush>(handheld::gdi::Brush{color & 0x00FFFFFF});
  return static_cast<HBRUSH>(handheld::gdi::AddObject(std::move(brush)));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  auto dc = FindDC(hdc);
  if (!dc || !rect) return 0;
  auto held = handheld::gdi::BrushOf(brush);
  if (!held) return 0;
  if (held->hollow) return 1;  // the null brush paints nothing, successfully
  Target(*dc).Fill(*rect, handheld::ToPixel(held->color));
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  auto dc = FindDC(hdc);
  if (!dc || !rect) return 0;
  auto held = handheld::gdi::BrushOf(brush);
  if (!held) return 0;
  if (held->hollow) return 1;
  const RECT& r = *rect;
  if (r.right <= r.left || r.bottom <= r.top) return 1;
  const std::uint32_t pixel = handheld::ToPixel(held->color);
  Target target(*dc);
  target.Fill(RECT{r.left, r.top, r.right, r.top + 1}, pixel);
  target.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, pixel);
  target.Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, pixel);
  target.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, pixel);
  return 1;
}
