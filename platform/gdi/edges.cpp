// DrawEdge in the classic 3D look: each border is a one-pixel line pair, light at the top
// left and dark at the bottom right for a raised border, the reverse for a sunken one.
#include "gdi/dc_state.h"

namespace {

struct BorderColors {
  COLORREF topLeft;
  COLORREF bottomRight;
};

void DrawBorder(handheld::gdi::Target& target, const RECT& r, UINT flags, BorderColors colors) {
  if (handheld::gdi::IsEmpty(r)) return;
  const std::uint32_t light = handheld::ToPixel(colors.topLeft);
  const std::uint32_t dark = handheld::ToPixel(colors.bottomRight);
  // The dark lines run the whole side, so the top-right and bottom-left corners are dark.
  if (flags & BF_TOP) target.Fill(RECT{r.left, r.top, r.right, r.top + 1}, light);
  if (flags & BF_LEFT) target.Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, light);
  if (flags & BF_BOTTOM) target.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
  if (flags & BF_RIGHT) target.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
}

RECT Shrink(const RECT& r, UINT flags) {
  RECT inner = r;
  if (flags & BF_LEFT) ++inner.left;
  if (flags & BF_TOP) ++inner.top;
  if (flags & BF_RIGHT) --inner.right;
  if (flags & BF_BOTTOM) --inner.bottom;
  return inner;
}

}  // namespace

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  auto dc = handheld::gdi::FindDC(hdc);
  if (!dc || !rect) return FALSE;
  handheld::gdi::Target target(*dc);
  RECT r = *rect;
  const UINT outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
  const UINT inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
  if (outer && !handheld::gdi::IsEmpty(r)) {
    const BorderColors colors =
        (outer & BDR_RAISEDOUTER)
            ? BorderColors{GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)}
            : BorderColors{GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)};
    DrawBorder(target, r, flags, colors);
    r = Shrink(r, flags);
  }
  if (inner && !handheld::gdi::IsEmpty(r)) {
    const BorderColors colors =
        (inner & BDR_RAISEDINNER)
            ? BorderColors{GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW)}
            : BorderColors{GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
    DrawBorder(target, r, flags, colors);
    r = Shrink(r, flags);
  }
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}
