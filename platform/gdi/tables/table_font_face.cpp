// Fonts from the glyph tables compiled into the build (gdi/tables/glyph_tables.h), for builds that
// carry no font files: the same faces, metrics and glyph images as the desktop build draws.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gdi/font.h"
#include "gdi/tables/glyph_tables.h"

namespace handheld::gdi {
namespace {

class TableFace final : public FontFace {
 public:
  explicit TableFace(const tables::FaceEntry& entry) {
    metrics_ =
        FontMetrics{entry.cell,         entry.ascent,       entry.descent, entry.internalLeading,
                    entry.aveCharWidth, entry.maxCharWidth, entry.weight};
    glyphs_.reserve(entry.glyphCount);
    for (std::uint32_t i = 0; i < entry.glyphCount; ++i) {
      const tables::GlyphEntry& g = tables::kGlyphs[entry.firstGlyph + i];
      GlyphImage image;
      image.advance = g.advance;
      image.left = g.left;
      image.top = g.top;
      image.width = g.width;
      image.height = g.height;
      const std::uint8_t* coverage = tables::kCoverage + g.coverage;
      image.coverage.assign(coverage, coverage + std::size_t{g.width} * g.height);
      codePoints_.push_back(g.codePoint);
      glyphs_.push_back(std::move(image));
    }
  }

  const FontMetrics& Metrics() const override { return metrics_; }

  // A code point the tables lack draws the missing-glyph box, the last glyph of every face.
  const GlyphImage& Glyph(char32_t codePoint) override {
    const auto it = std::lower_bound(codePoints_.begin(), codePoints_.end(), codePoint);
    if (it == codePoints_.end() || *it != codePoint) return glyphs_.back();
    return glyphs_[static_cast<std::size_t>(it - codePoints_.begin())];
  }

 private:
  FontMetrics metrics_;
  std::vector<char32_t> codePoints_;
  std::vector<GlyphImage> glyphs_;
};

struct FaceCache {
  std::mutex mutex;
  std::vector<std::shared_ptr<FontFace>> faces;  // by index in kFaces
};

FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

std::shared_ptr<FontFace> FaceAt(std::uint32_t index) {
  FaceCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (cache.faces.size() <= index) cache.faces.resize(index + 1);
  if (!cache.faces[index]) cache.faces[index] = std::make_shared<TableFace>(tables::kFaces[index]);
  return cache.faces[index];
}

}  // namespace

// A request that the tables do not hold is served by the first face (the system font) and
// reported once, as the desktop build would draw it differently.
std::shared_ptr<FontFace> ResolveFontFace(const LOGFONTW& request) {
  const std::string family = tables::FamilyKey(request.lfFaceName, LF_FACESIZE);
  const bool bold = request.lfWeight >= 600;
  const bool italic = request.lfItalic != 0;
  for (std::uint32_t i = 0; i < tables::kRequestCount; ++i) {
    const tables::RequestEntry& entry = tables::kRequests[i];
    if (family == entry.family && request.lfHeight == entry.height && bold == entry.bold &&
        italic == entry.italic) {
      return FaceAt(entry.face);
    }
  }
  std::fprintf(stderr, "glyph tables: no face for \"%s\" height %ld%s%s\n", family.c_str(),
               static_cast<long>(request.lfHeight), bold ? " bold" : "", italic ? " italic" : "");
  return FaceAt(0);
}

}  // namespace handheld::gdi
