// Fonts from the glyph tables compiled into every build (gdi/tables/glyph_tables.h): the faces
// the programs ask for as the system's fonts draw them, and any other size of those families
// scaled from the nearest size the tables hold.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gdi/font.h"
#include "gdi/tables/glyph_tables.h"
#include "gdi/tables/scaled_glyph.h"

namespace handheld::gdi {
namespace {

constexpr int kDefaultCell = 13;
constexpr int kLargestCell = 512;  // keeps glyph images of absurd requests small

int RoundDiv(std::int64_t num, std::int64_t den) {
  return static_cast<int>((num * 2 + den) / (den * 2));
}

int HexDigit(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

// The image of a glyph of the tables, its levels decoded (gdi/tables/glyph_tables.h).
GlyphImage Decoded(const tables::GlyphEntry& entry) {
  GlyphImage image;
  image.advance = entry.advance;
  image.left = entry.left;
  image.top = entry.top;
  image.width = entry.width;
  image.height = entry.height;
  const std::size_t size = std::size_t{entry.width} * entry.height;
  image.coverage.reserve(size);
  for (const char* c = entry.coverage; *c != 0 && image.coverage.size() < size;) {
    if (*c >= 'g' && *c <= 'z') {
      image.coverage.insert(image.coverage.end(), static_cast<std::size_t>(*c++ - 'g' + 1), 0);
    } else if (*c >= 'G' && *c <= 'Z') {
      image.coverage.insert(image.coverage.end(), static_cast<std::size_t>(*c++ - 'G' + 1), 255);
    } else if (c[1] != 0) {
      image.coverage.push_back(static_cast<std::uint8_t>(HexDigit(c[0]) << 4 | HexDigit(c[1])));
      c += 2;
    } else {
      break;
    }
  }
  image.coverage.resize(size);  // a table is written whole: this only guards the image's size
  return image;
}

// A face of the tables, or with `scale` other than 1 one drawn from it at another size. Glyphs
// are decoded (and scaled) when first asked for.
class TableFace final : public FontFace {
 public:
  TableFace(const tables::FaceEntry& source, const FontMetrics& metrics, double scale)
      : source_(source), metrics_(metrics), scale_(scale), glyphs_(source.glyphCount) {
    const tables::GlyphEntry* first = tables::kGlyphs + source_.firstGlyph;
    latin1_.fill(source_.glyphCount - 1);
    for (std::uint32_t i = 0; i < source_.glyphCount && first[i].codePoint < latin1_.size(); ++i) {
      latin1_[first[i].codePoint] = static_cast<std::uint16_t>(i);
    }
    if (scale_ != 1.0) metrics_.aveCharWidth = Glyph(U'x').advance;
  }

  const FontMetrics& Metrics() const override { return metrics_; }

  // A code point the tables lack draws the missing-glyph box, the last glyph of every face.
  const GlyphImage& Glyph(char32_t codePoint) override {
    const tables::GlyphEntry* first = tables::kGlyphs + source_.firstGlyph;
    const tables::GlyphEntry* entry = first + latin1_[codePoint & 0xFF];
    if (codePoint >= latin1_.size()) {
      const tables::GlyphEntry* last = first + source_.glyphCount - 1;
      entry = std::lower_bound(first, last, codePoint, [](const tables::GlyphEntry& e, char32_t c) {
        return e.codePoint < c;
      });
      if (entry->codePoint != codePoint) entry = last;
    }
    std::lock_guard lock(mutex_);
    std::optional<GlyphImage>& glyph = glyphs_[static_cast<std::size_t>(entry - first)];
    if (!glyph) {
      glyph = Decoded(*entry);
      if (scale_ != 1.0) glyph = tables::ScaledGlyph(*glyph, scale_);
    }
    return *glyph;
  }

 private:
  const tables::FaceEntry& source_;
  FontMetrics metrics_;
  double scale_;
  std::array<std::uint16_t, 256> latin1_;  // the glyphs of the first 256 code points, by index
  std::mutex mutex_;
  std::vector<std::optional<GlyphImage>> glyphs_;  // sized once: references stay valid
};

// What a LOGFONTW asks for, in the tables' terms.
struct Wanted {
  std::uint32_t style;
  bool bold;
  bool cellIsEm;
  int size;
};

std::uint32_t StyleOf(const std::string& faceName, bool bold) {
  std::string_view family;
  for (std::string_view name : {std::string_view(faceName), std::string_view("sans-serif")}) {
    for (std::uint32_t i = 0; i < tables::kNameCount && family.empty(); ++i) {
      if (name == tables::kNames[i].name) family = tables::kNames[i].family;
    }
  }
  // The family at that weight, else at the other; the first style when the tables lack both.
  std::uint32_t other = 0;
  for (std::uint32_t i = 0; i < tables::kStyleCount; ++i) {
    if (family != tables::kStyles[i].family) continue;
    if (tables::kStyles[i].bold == bold) return i;
    other = i;
  }
  return other;
}

Wanted WantedOf(const LOGFONTW& request) {
  Wanted w{0, request.lfWeight >= 600, false, kDefaultCell};
  w.style = StyleOf(tables::FamilyKey(request.lfFaceName, LF_FACESIZE), w.bold);
  if (request.lfHeight > 0) {
    w.size = static_cast<int>(std::min<LONG>(request.lfHeight, kLargestCell));
  } else if (request.lfHeight < 0) {
    w.cellIsEm = true;
    w.size =
        static_cast<int>(std::min<std::int64_t>(-std::int64_t{request.lfHeight}, kLargestCell));
  }
  return w;
}

FontMetrics MetricsOf(const tables::FaceEntry& face, bool bold) {
  return FontMetrics{face.cell,
                     face.ascent,
                     face.descent,
                     face.internalLeading,
                     face.aveCharWidth,
                     face.maxCharWidth,
                     bold ? FW_BOLD : FW_NORMAL};
}

// The metrics of a size of a style, as its font file gives them (the average character width
// follows from the glyphs), and the em in 1/64 pixels.
std::pair<FontMetrics, std::int64_t> MetricsAt(const tables::StyleEntry& style, const Wanted& w) {
  const std::int64_t em = std::max(style.em, 1);
  const std::int64_t cellUnits = std::max(style.ascent + style.descent, 1);
  FontMetrics m;
  std::int64_t em26;
  if (w.cellIsEm) {
    em26 = std::int64_t{w.size} * 64;
    m.cell = std::clamp(RoundDiv(std::int64_t{w.size} * cellUnits, em), 1, kLargestCell);
  } else {
    m.cell = w.size;
    em26 = std::max<std::int64_t>(RoundDiv(std::int64_t{m.cell} * em * 64, cellUnits), 1);
  }
  m.ascent = RoundDiv(std::int64_t{m.cell} * style.ascent, cellUnits);
  m.descent = m.cell - m.ascent;
  m.internalLeading = std::max(0, m.cell - RoundDiv(em26, 64));
  m.maxCharWidth =
      static_cast<int>((std::int64_t{style.maxAdvance} * em26 + em * 64 - 1) / (em * 64));
  m.weight = w.bold ? FW_BOLD : FW_NORMAL;
  return {m, em26};
}

std::shared_ptr<FontFace> MakeFace(const Wanted& w) {
  const tables::FaceEntry* nearest = nullptr;
  const auto [metrics, em26] = MetricsAt(tables::kStyles[w.style], w);
  double nearestDistance = 0;
  for (std::uint32_t i = 0; i < tables::kFaceCount; ++i) {
    const tables::FaceEntry& face = tables::kFaces[i];
    if (face.style != w.style) continue;
    if (face.cellIsEm == w.cellIsEm && face.size == w.size) {
      return std::make_shared<TableFace>(face, MetricsOf(face, w.bold), 1.0);
    }
    // The nearest size by ratio, the larger of two as near: shrinking keeps more detail.
    const double distance =
        std::abs(std::log(static_cast<double>(face.em26) / em26)) - (face.em26 > em26 ? 1e-9 : 0.0);
    if (!nearest || distance < nearestDistance) {
      nearest = &face;
      nearestDistance = distance;
    }
  }
  if (!nearest) nearest = &tables::kFaces[0];
  return std::make_shared<TableFace>(*nearest, metrics, static_cast<double>(em26) / nearest->em26);
}

struct FaceCache {
  std::mutex mutex;
  std::map<std::tuple<std::uint32_t, bool, bool, int>, std::shared_ptr<FontFace>> faces;
};

// Process-wide, unlike the GDI objects: a face is the same in every UI state, so keeping it
// across a reset only spares making it again.
FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<FontFace> ResolveFontFace(const LOGFONTW& request) {
  const Wanted w = WantedOf(request);
  FaceCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  std::shared_ptr<FontFace>& face = cache.faces[{w.style, w.bold, w.cellIsEm, w.size}];
  if (!face) face = MakeFace(w);
  return face;
}

}  // namespace handheld::gdi
