// Decoding, measuring and drawing runs of text: each glyph's grey coverage is blended with
// the text colour over what is already there.
#include "gdi/text_run.h"

#include <algorithm>
#include <string_view>

#include "handheld/utf16.h"

namespace handheld::gdi {

std::vector<TextUnit> DecodeText(const WCHAR* text, int count) {
  std::vector<TextUnit> units;
  if (!text || count <= 0) return units;
  units.reserve(static_cast<std::size_t>(count));
  const std::u16string_view view(text, static_cast<std::size_t>(count));
  for (int i = 0; i < count;) {
    const CodePoint point = CodePointAt(view, static_cast<std::size_t>(i));
    const bool lone = point.units == 1 && IsSurrogate(text[i]);
    units.push_back(TextUnit{lone ? kMissingGlyph : point.value, i, static_cast<int>(point.units)});
    i += static_cast<int>(point.units);
  }
  return units;
}

int Advance(FontFace& face, const TextUnit& unit) {
  return face.Glyph(unit.codePoint).advance;
}

int RunWidth(FontFace& face, std::span<const TextUnit> run) {
  std::int64_t width = 0;
  for (const TextUnit& unit : run) width += Advance(face, unit);
  return static_cast<int>(std::min<std::int64_t>(width, INT32_MAX));
}

namespace {

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned alpha) {
  auto channel = [&](int shift) {
    const unsigned a = (under >> shift) & 0xFF;
    const unsigned b = (over >> shift) & 0xFF;
    return ((b * alpha + a * (255 - alpha) + 127) / 255) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

void DrawGlyph(Target& target, const GlyphImage& glyph, std::int64_t penX, std::int64_t baseline,
               std::uint32_t color) {
  const RECT& clip = target.Clip();
  const std::int64_t left = penX + glyph.left;
  const std::int64_t top = baseline - glyph.top;
  const std::int64_t fromRow = std::max<std::int64_t>(0, clip.top - top);
  const std::int64_t toRow = std::min<std::int64_t>(glyph.height, clip.bottom - top);
  const std::int64_t fromCol = std::max<std::int64_t>(0, clip.left - left);
  const std::int64_t toCol = std::min<std::int64_t>(glyph.width, clip.right - left);
  for (std::int64_t row = fromRow; row < toRow; ++row) {
    const std::uint8_t* coverage = &glyph.coverage[static_cast<std::size_t>(row * glyph.width)];
    for (std::int64_t col = fromCol; col < toCol; ++col) {
      const unsigned alpha = coverage[col];
      if (alpha == 0) continue;
      std::uint32_t& pixel = target.At(static_cast<int>(left + col), static_cast<int>(top + row));
      pixel = alpha == 255 ? color : Blend(pixel, color, alpha);
    }
  }
}

}  // namespace

void DrawRun(Target& target, FontFace& face, int x, int y, std::span<const TextUnit> run,
             std::span<const int> advances, COLORREF textColor,
             std::optional<COLORREF> background) {
  const FontMetrics& metrics = face.Metrics();
  auto advanceOf = [&](std::size_t i) {
    return i < advances.size() ? advances[i] : Advance(face, run[i]);
  };
  const std::int64_t originX = std::int64_t{x} + target.OriginX();
  const std::int64_t originY = std::int64_t{y} + target.OriginY();
  if (background) {
    std::int64_t width = 0;
    for (std::size_t i = 0; i < run.size(); ++i) width += advanceOf(i);
    const std::int64_t right =
        std::clamp<std::int64_t>(std::int64_t{x} + width, INT32_MIN, INT32_MAX);
    const std::int64_t bottom =
        std::clamp<std::int64_t>(std::int64_t{y} + metrics.cell, INT32_MIN, INT32_MAX);
    target.Fill(RECT{x, y, static_cast<LONG>(right), static_cast<LONG>(bottom)},
                ToPixel(*background));
  }
  const std::uint32_t color = ToPixel(textColor);
  const std::int64_t baseline = originY + metrics.ascent;
  std::int64_t pen = originX;
  for (std::size_t i = 0; i < run.size(); ++i) {
    DrawGlyph(target, face.Glyph(run[i].codePoint), pen, baseline, color);
    pen += advanceOf(i);
  }
}

FontFace* FaceOf(DeviceContext& dc) {
  if (dc.font) {
    if (FontFace* face = dc.font->Face()) return face;
  }
  auto system = Find<Font>(GetStockObject(SYSTEM_FONT));
  return system ? system->Face() : nullptr;
}

}  // namespace handheld::gdi
