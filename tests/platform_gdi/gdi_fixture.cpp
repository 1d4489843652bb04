#include "gdi_fixture.h"

#include <algorithm>

#include "backend/headless/png_writer.h"

namespace handheld::testing {

TestFont::TestFont(LONG height, LONG weight, const char16_t* face) {
  LOGFONTW logfont{};
  logfont.lfHeight = height;
  logfont.lfWeight = weight;
  wcscpy(logfont.lfFaceName, face);
  font_ = CreateFontIndirectW(&logfont);
}

void GdiTest::FillScreen(std::uint32_t pixel) {
  std::fill(Screen().pixels.begin(), Screen().pixels.end(), pixel);
}

std::vector<std::uint32_t> GdiTest::Pixels(const RECT& r) {
  std::vector<std::uint32_t> out;
  for (LONG y = r.top; y < r.bottom; ++y) {
    for (LONG x = r.left; x < r.right; ++x) out.push_back(At(x, y));
  }
  return out;
}

int GdiTest::Inked(const RECT& r, std::uint32_t background) {
  const auto pixels = Pixels(r);
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                        [&](std::uint32_t p) { return p != background; }));
}

RECT GdiTest::InkBounds(const RECT& r, std::uint32_t background) {
  RECT bounds{r.right, r.bottom, r.left, r.top};
  for (LONG y = r.top; y < r.bottom; ++y) {
    for (LONG x = r.left; x < r.right; ++x) {
      if (At(x, y) == background) continue;
      bounds.left = std::min(bounds.left, x);
      bounds.top = std::min(bounds.top, y);
      bounds.right = std::max(bounds.right, x + 1);
      bounds.bottom = std::max(bounds.bottom, y + 1);
    }
  }
  return bounds;
}

void GdiTest::SaveScreen(const std::string& name) {
  EXPECT_TRUE(WritePng(Screen(), name + ".png"));
}

}  // namespace handheld::testing
