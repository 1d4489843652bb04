// Fonts: a LOGFONTW as asked, and the sized face that serves it (resolved on first use).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "win_gdi.h"

namespace handheld::gdi {

// Stands for "no glyph": an unpaired surrogate draws the face's missing-glyph box.
inline constexpr char32_t kMissingGlyph = 0x110000;

struct GlyphImage {
  int advance = 0;  // pixels to the next pen position
  int left = 0;     // from the pen position to the image's left column
  int top = 0;      // from the baseline up to the image's top row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height grey levels, rows top-down
};

struct FontMetrics {
  int cell = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = FW_NORMAL;
};

// A face at one pixel size, with its glyph cache. Shared by every font that asks for it.
class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const FontMetrics& Metrics() const = 0;
  // The glyph of a code point (the missing-glyph box when the face has none); cached.
  virtual const GlyphImage& Glyph(char32_t codePoint) = 0;
};

// The face for a LOGFONTW (gdi/tables): the one the glyph tables hold, or another size drawn
// from the nearest they hold.
std::shared_ptr<FontFace> ResolveFontFace(const LOGFONTW& request);

class Font {
 public:
  explicit Font(const LOGFONTW& request) : request_(request) {}
  const LOGFONTW& Request() const { return request_; }
  FontFace* Face() {
    std::call_once(resolved_, [this] { face_ = ResolveFontFace(request_); });
    return face_.get();
  }

 private:
  LOGFONTW request_;
  std::once_flag resolved_;
  std::shared_ptr<FontFace> face_;
};

}  // namespace handheld::gdi
