// fontconfig chooses the file, FreeType draws the pixels (system_fonts.h).
#include "system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace glyph_tables {
namespace {

// Turns a face name, weight and size into grey glyph images. SystemFonts::Choose resolves the name
// to a file through fontconfig, and Open loads that file into a FreeTypeFace, which fixes its
// scale and metrics on construction so that later Draw calls share one size. SystemFonts owns the
// FreeType library that its faces live in, so faces must be destroyed before it. Ready tells
// whether both libraries started, and has to hold before Open is called.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT;
// Caps only a cell derived from an em size; the em itself stays as asked.
constexpr int kLargestCell = 512;

// Rounds to nearest for num >= 0 and den > 0, halves upwards: 7 / 2 gives 16 / 4 = 4.
int RoundDiv(std::int64_t num, std::int64_t den) {
  return static_cast<int>((num * 2 + den) / (den * 2));
}

class FreeTypeFace final : public SizedFace {
 public:
  // Takes ownership of the face. The order matters: font units give the scale, and the scale must
  // be set before the metrics, which draw a glyph.
  FreeTypeFace(FT_Face face, bool cellIsEm, int size, bool embolden)
      : face_(face), embolden_(embolden) {
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    FT_Set_Transform(face_, nullptr, nullptr);
    // The cell of the platform's fonts is the face's Windows ascent + descent.
    std::int64_t ascentUnits = face_->ascender;
    // FreeType's descender is negative below the baseline; negated, it adds to the ascent.
    std::int64_t descentUnits = -face_->descender;
    // FreeType marks an absent OS/2 table with version 0xFFFF. Then, or when the Windows values
    // sum to zero, the face's general ascender and descender stay.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascentUnits = os2->usWinAscent;
      descentUnits = os2->usWinDescent;
    }
    const std::int64_t em = std::max<std::int64_t>(face_->units_per_EM, 1);
    // Keeps the divisor cellUnits positive for a face without usable heights: an em of 1000 splits
    // into 800 and 200.
    if (ascentUnits + descentUnits <= 0) {
      ascentUnits = em * 4 / 5;
      descentUnits = em / 5;
    }
    units_ = FontUnits{static_cast<int>(em), static_cast<int>(ascentUnits),
                       static_cast<int>(descentUnits), static_cast<int>(face_->max_advance_width)};
    const std::int64_t cellUnits = ascentUnits + descentUnits;
    int cell;
    // The two branches are inverses. With em 1000 and 900 + 300 cell units, an em of 20 pixels
    // gives a cell of 24, and a cell of 24 gives em26_ 1280, which is 20 pixels.
    if (cellIsEm) {
      em26_ = std::int64_t{size} * 64;
      cell = std::clamp(RoundDiv(std::int64_t{size} * cellUnits, em), 1, kLargestCell);
    } else {
      cell = size;
      em26_ = std::max<std::int64_t>(RoundDiv(std::int64_t{cell} * em * 64, cellUnits), 1);
    }
    // At 72 dpi a point is a pixel, so the size in 1/64 points is em26_ unchanged.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(em26_), 72, 72);
    metrics_.cell = cell;
    metrics_.ascent = RoundDiv(std::int64_t{cell} * ascentUnits, cellUnits);
    // The remainder, so that ascent + descent is exactly the cell. A cell of 2 split 900:300 gives
    // 2 and 0; rounding both would give 2 and 1.
    metrics_.descent = cell - metrics_.ascent;
    metrics_.internalLeading = std::max(0, cell - RoundDiv(em26_, 64));
    metrics_.aveCharWidth = Draw(U'x').advance;
    // Rounds up to a whole pixel: 1281 / 64 becomes 21.
    metrics_.maxCharWidth = static_cast<int>(
        (FT_MulFix(face_->max_advance_width, face_->size->metrics.x_scale) + 63) / 64);
  }
  ~FreeTypeFace() override { FT_Done_Face(face_); }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  const FontUnits& Units() const override { return units_; }
  const Metrics& SizeMetrics() const override { return metrics_; }
  int Em26() const override { return static_cast<int>(em26_); }

  // Returns an empty Glyph if nothing loads, and one with only its advance if rendering fails or
  // gives no grey bitmap.
  Glyph Draw(char32_t codePoint) override {
    Glyph image;
    // FreeType also answers 0 for a character the face lacks, so both cases draw glyph 0.
    const FT_UInt index = codePoint == kMissingGlyph ? 0 : FT_Get_Char_Index(face_, codePoint);
    // A glyph that fails to load is replaced by glyph 0, unless that was the one that failed.
    if (FT_Load_Glyph(face_, index, kLoadFlags) != 0 &&
        (index == 0 || FT_Load_Glyph(face_, 0, kLoadFlags) != 0)) {
      return image;
    }
    FT_GlyphSlot slot = face_->glyph;
    FT_Pos extra = 0;
    if (embolden_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Synthetic bold for a family without a bold face: thicken by 1/24 em.
      extra = FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
      // Must come before rendering, which replaces the outline with a bitmap. At an em of 24
      // pixels, extra is 64, one pixel.
      FT_Outline_Embolden(&slot->outline, extra);
    }
    image.advance = static_cast<int>((slot->advance.x + extra + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return image;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return image;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int row = 0; row < image.height; ++row) {
      // Rows are copied singly because pitch, the step between rows, can differ from the width.
      // The copy also outlives the slot, which the next load overwrites.
      const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      std::copy_n(src, image.width, image.coverage.begin() + std::ptrdiff_t{row} * image.width);
    }
    return image;
  }

 private:
  FT_Face face_;
  bool embolden_;
  FontUnits units_;
  Metrics metrics_;
  std::int64_t em26_ = 0;
};

// Family names compare as fontconfig compares them: ignoring case and blanks.
bool SameName(const char* a, const char* b) {
  auto skip = [](const char*& p) {
    while (*p == ' ') ++p;
  };
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (;;) {
    skip(a);
    skip(b);
    // Blanks are skipped before this test, so trailing ones do not make names differ.
    if (*a == 0 || *b == 0) return *a == *b;
    if (lower(*a) != lower(*b)) return false;
    ++a;
    ++b;
  }
}

const char* Text(const FcChar8* text) {
  return reinterpret_cast<const char*>(text);
}

// Blanks are ignored but hyphens are not: "Sans Serif" is not generic here, and FamilyToAsk maps
// it.
bool IsGenericFamily(const char* family) {
  for (const char* generic :
       {"sans-serif", "serif", "monospace", "sans", "mono", "system-ui", "cursive", "fantasy"}) {
    if (SameName(family, generic)) return true;
  }
  return false;
}

std::string FamilyToAsk(const std::string& faceName) {
  if (faceName.empty()) return "sans-serif";
  for (const char* alias :
       {"San Serif", "Sans Serif", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "System"}) {
    if (SameName(faceName.c_str(), alias)) return "sans-serif";
  }
  return faceName;
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Matches a family; with `mustKnow`, only a face that fontconfig has under that name or one of
// its configured substitutes (listed before any generic family) counts.
std::optional<FaceFile> MatchFamily(const std::string& family, bool bold, double pixelSize,
                                    bool mustKnow) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixelSize);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions must precede FcFontMatch. This one also extends the pattern's family list
  // with the configured substitutes, which the mustKnow check reads.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;

  // FcFontMatch returns its nearest font even for an unknown name, so the result must be compared
  // with the names asked for.
  if (mustKnow) {
    bool known = false;
    FcChar8* asked = nullptr;
    for (int i = 0;
         !known && FcPatternGetString(pattern.get(), FC_FAMILY, i, &asked) == FcResultMatch; ++i) {
      // For the list "A", "B", "sans-serif", a match named "B" is known; one named only "C" is
      // rejected here.
      if (IsGenericFamily(Text(asked))) break;
      FcChar8* found = nullptr;
      for (int j = 0; FcPatternGetString(match.get(), FC_FAMILY, j, &found) == FcResultMatch; ++j) {
        if (SameName(Text(asked), Text(found))) {
          known = true;
          break;
        }
      }
    }
    if (!known) return std::nullopt;
  }

  FcChar8* file = nullptr;
  FcChar8* name = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch) {
    return std::nullopt;
  }
  FaceFile face;
  // Copied, because the strings belong to the match pattern, which is freed on return.
  face.family = Text(name);
  face.path = Text(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  // Demibold or heavier already passes for bold and is not thickened again.
  face.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
  return face;
}

}  // namespace

struct SystemFonts::Library {
  FT_Library freetype = nullptr;
  bool fontconfig = false;
};

SystemFonts::SystemFonts() : library_(std::make_unique<Library>()) {
  library_->fontconfig = FcInit() == FcTrue;
  if (FT_Init_FreeType(&library_->freetype) != 0) {
    library_->freetype = nullptr;
    return;
  }
  // FT_Init_FreeType applies FREETYPE_PROPERTIES from the environment; override all of it.
  FT_Library library = library_->freetype;
  // Set before any face is opened, so that every glyph is drawn under the same settings.
  FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
  FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
  FT_UInt engine = FT_HINTING_ADOBE;
  FT_Bool noDarkening = 1;
  for (const char* module : {"cff", "type1", "t1cid"}) {
    FT_Property_Set(library, module, "hinting-engine", &engine);
    FT_Property_Set(library, module, "no-stem-darkening", &noDarkening);
  }
  FT_Property_Set(library, "autofitter", "no-stem-darkening", &noDarkening);
  FT_UInt script = FT_AUTOHINTER_SCRIPT_LATIN;
  FT_Property_Set(library, "autofitter", "fallback-script", &script);
  FT_Property_Set(library, "autofitter", "default-script", &script);
}

SystemFonts::~SystemFonts() {
  if (library_->freetype) FT_Done_FreeType(library_->freetype);
}

bool SystemFonts::Ready() const {
  return library_->fontconfig && library_->freetype;
}

std::optional<FaceFile> SystemFonts::Choose(const std::string& faceName, bool bold,
                                            double pixelSize) {
  const std::string family = FamilyToAsk(faceName);
  // A generic name skips the strict match, which stops at the first generic family and would
  // reject it.
  if (!IsGenericFamily(family.c_str())) {
    if (auto face = MatchFamily(family, bold, pixelSize, true)) return face;
  }
  return MatchFamily("sans-serif", bold, pixelSize, false);
}

std::unique_ptr<SizedFace> SystemFonts::Open(const FaceFile& file, bool cellIsEm, int size) {
  FT_Face face = nullptr;
  if (FT_New_Face(library_->freetype, file.path.c_str(), file.index, &face) != 0) return nullptr;
  // fontconfig treats FC_SCALABLE as a preference, so a bitmap-only file can still arrive. No
  // FreeTypeFace owns the face yet, so it is released here.
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::make_unique<FreeTypeFace>(face, cellIsEm, size, file.embolden);
}

}  // namespace glyph_tables

// Debian's fontconfig 2.14 loses a few bytes while it parses its configuration files, once
// per process: the leak checker is told to look past that library's own allocations.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLYPH_TABLES_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLYPH_TABLES_LEAK_CHECKED 1
#endif
#ifdef GLYPH_TABLES_LEAK_CHECKED
// The leak checker's runtime finds this hook by its exact name, hence C linkage outside the
// namespace.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
