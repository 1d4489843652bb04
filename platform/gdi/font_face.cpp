// Fonts through fontconfig (which file) and FreeType (which pixels). Every rasteriser setting
// is fixed here, so that the same build draws the same pixels on every run, whatever the
// environment asks of FreeType.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "gdi/font.h"
#include "gdi/font_configuration.h"

namespace handheld::gdi {
namespace {

constexpr int kDefaultCell = 13;
constexpr int kLargestCell = 512;  // keeps glyph images of absurd requests small
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT;

class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    // FT_Init_FreeType applies FREETYPE_PROPERTIES from the environment; override all of it.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    FT_Property_Set(library_, "truetype", "interpreter-version", &interpreter);
    FT_UInt engine = FT_HINTING_ADOBE;
    FT_Bool noDarkening = 1;
    for (const char* module : {"cff", "type1", "t1cid"}) {
      FT_Property_Set(library_, module, "hinting-engine", &engine);
      FT_Property_Set(library_, module, "no-stem-darkening", &noDarkening);
    }
    FT_Property_Set(library_, "autofitter", "no-stem-darkening", &noDarkening);
    FT_UInt script = FT_AUTOHINTER_SCRIPT_LATIN;
    FT_Property_Set(library_, "autofitter", "fallback-script", &script);
    FT_Property_Set(library_, "autofitter", "default-script", &script);
  }
  ~FreeTypeLibrary() {
    if (library_) FT_Done_FreeType(library_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

std::shared_ptr<FreeTypeLibrary> Library() {
  static const auto library = std::make_shared<FreeTypeLibrary>();
  return library;
}

int RoundDiv(std::int64_t num, std::int64_t den) {
  return static_cast<int>((num * 2 + den) / (den * 2));
}

class FreeTypeFace final : public FontFace {
 public:
  FreeTypeFace(std::shared_ptr<FreeTypeLibrary> library, FT_Face face, int cellHeight,
               bool cellIsEm, bool embolden, int weight)
      : library_(std::move(library)), face_(face), embolden_(embolden) {
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    FT_Set_Transform(face_, nullptr, nullptr);
    // The cell of the platform's fonts is the face's Windows ascent + descent.
    std::int64_t ascentUnits = face_->ascender;
    std::int64_t descentUnits = -face_->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascentUnits = os2->usWinAscent;
      descentUnits = os2->usWinDescent;
    }
    const std::int64_t em = std::max<std::int64_t>(face_->units_per_EM, 1);
    if (ascentUnits + descentUnits <= 0) {
      ascentUnits = em * 4 / 5;
      descentUnits = em / 5;
    }
    const std::int64_t cellUnits = ascentUnits + descentUnits;
    std::int64_t em26;  // the em in 1/64 pixels
    int cell;
    if (cellIsEm) {
      em26 = std::int64_t{cellHeight} * 64;
      cell = std::clamp(RoundDiv(std::int64_t{cellHeight} * cellUnits, em), 1, kLargestCell);
    } else {
      cell = cellHeight;
      em26 = std::max<std::int64_t>(RoundDiv(std::int64_t{cell} * em * 64, cellUnits), 1);
    }
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(em26), 72, 72);
    metrics_.cell = cell;
    metrics_.ascent = RoundDiv(std::int64_t{cell} * ascentUnits, cellUnits);
    metrics_.descent = cell - metrics_.ascent;
    metrics_.internalLeading = std::max(0, cell - RoundDiv(em26, 64));
    metrics_.aveCharWidth = Glyph(U'x').advance;
    metrics_.maxCharWidth = static_cast<int>(
        (FT_MulFix(face_->max_advance_width, face_->size->metrics.x_scale) + 63) / 64);
    metrics_.weight = weight;
  }
  ~FreeTypeFace() override { FT_Done_Face(face_); }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  const FontMetrics& Metrics() const override { return metrics_; }

  const GlyphImage& Glyph(char32_t codePoint) override {
    std::lock_guard lock(mutex_);
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codePoint, Rasterise(codePoint)).first->second;
  }

 private:
  GlyphImage Rasterise(char32_t codePoint) {
    GlyphImage image;
    const FT_UInt index = codePoint == kMissingGlyph ? 0 : FT_Get_Char_Index(face_, codePoint);
    if (FT_Load_Glyph(face_, index, kLoadFlags) != 0 &&
        (index == 0 || FT_Load_Glyph(face_, 0, kLoadFlags) != 0)) {
      return image;
    }
    FT_GlyphSlot slot = face_->glyph;
    FT_Pos extra = 0;
    if (embolden_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Synthetic bold for a family without a bold face: thicken by 1/24 em.
      extra = FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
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
      const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      std::copy_n(src, image.width, image.coverage.begin() + std::ptrdiff_t{row} * image.width);
    }
    return image;
  }

  std::shared_ptr<FreeTypeLibrary> library_;
  FT_Face face_;
  bool embolden_;
  FontMetrics metrics_;
  std::mutex mutex_;
  std::unordered_map<char32_t, GlyphImage> glyphs_;
};

// ---- Choosing the file with fontconfig ----

struct FaceFile {
  std::string path;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
};

std::string FaceNameOf(const LOGFONTW& request) {
  std::string name;
  for (WCHAR c : request.lfFaceName) {
    if (c == 0) break;
    // Face names are ASCII in practice; anything else cannot name an installed face here.
    name += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return name;
}

// Family names compare as fontconfig compares them: ignoring case and blanks.
bool SameName(const char* a, const char* b) {
  auto skip = [](const char*& p) {
    while (*p == ' ') ++p;
  };
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (;;) {
    skip(a);
    skip(b);
    if (*a == 0 || *b == 0) return *a == *b;
    if (lower(*a) != lower(*b)) return false;
    ++a;
    ++b;
  }
}

bool SameName(const FcChar8* a, const FcChar8* b) {
  return SameName(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
}

bool IsGenericFamily(const char* family) {
  for (const char* generic :
       {"sans-serif", "serif", "monospace", "sans", "mono", "system-ui", "cursive", "fantasy"}) {
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(family),
                           reinterpret_cast<const FcChar8*>(generic)) == 0) {
      return true;
    }
  }
  return false;
}

// The platform's generic names for its sans-serif face (and the programs' "San Serif") are
// taken as fontconfig's sans-serif, by rule.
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
std::optional<FaceFile> MatchFamily(FcConfig* config, const std::string& family, bool bold,
                                    bool italic, double pixelSize, bool mustKnow) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixelSize);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return std::nullopt;

  if (mustKnow) {
    bool known = false;
    FcChar8* asked = nullptr;
    for (int i = 0;
         !known && FcPatternGetString(pattern.get(), FC_FAMILY, i, &asked) == FcResultMatch; ++i) {
      if (IsGenericFamily(reinterpret_cast<const char*>(asked))) break;
      FcChar8* found = nullptr;
      for (int j = 0; FcPatternGetString(match.get(), FC_FAMILY, j, &found) == FcResultMatch; ++j) {
        if (SameName(asked, found)) {
          known = true;
          break;
        }
      }
    }
    if (!known) return std::nullopt;
  }

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FaceFile face;
  face.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &face.weight);
  return face;
}

// The layer's configuration (font_configuration.h) becomes fontconfig's current one, or where
// it cannot be had, fontconfig loads its own.
bool InitialiseFontconfig() {
  if (FcConfig* config = LoadConfiguration()) {
    const bool set = FcConfigSetCurrent(config) == FcTrue;
    FcConfigDestroy(config);  // the current configuration holds a reference of its own
    if (set) return true;
  }
  return FcInit() == FcTrue;
}

std::optional<FaceFile> ChooseFile(FcConfig* config, const LOGFONTW& request, bool bold,
                                   double pixelSize) {
  const bool italic = request.lfItalic != 0;
  const std::string family = FamilyToAsk(FaceNameOf(request));
  if (!IsGenericFamily(family.c_str())) {
    if (auto face = MatchFamily(config, family, bold, italic, pixelSize, true)) return face;
  }
  // An unknown name: the nearest sans-serif face of that height and weight.
  return MatchFamily(config, "sans-serif", bold, italic, pixelSize, false);
}

struct FaceSize {
  bool bold;
  bool cellIsEm;
  int size;
  double pixelSize;
};

FaceSize SizeOf(const LOGFONTW& request) {
  FaceSize s{request.lfWeight >= 600, false, kDefaultCell, 0};
  if (request.lfHeight > 0) {
    s.size = static_cast<int>(std::min<LONG>(request.lfHeight, kLargestCell));
  } else if (request.lfHeight < 0) {
    s.cellIsEm = true;
    s.size =
        static_cast<int>(std::min<std::int64_t>(-std::int64_t{request.lfHeight}, kLargestCell));
  }
  s.pixelSize = s.cellIsEm ? s.size : s.size * 0.85;
  return s;
}

// ---- The shared faces ----

using FaceKey = std::tuple<std::string, int, int, bool, bool>;  // file, index, size, em?, bold

struct FaceCache {
  std::mutex mutex;
  std::map<FaceKey, std::shared_ptr<FontFace>> faces;
};

// Process-wide, unlike the GDI objects: a face is the same in every UI state (read from its file
// at one size), so keeping it across a reset only spares loading it again.
FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

}  // namespace

std::optional<FaceFileChoice> ChooseFaceFile(FcConfig* config, const LOGFONTW& request) {
  const FaceSize s = SizeOf(request);
  const auto file = ChooseFile(config, request, s.bold, s.pixelSize);
  if (!file) return std::nullopt;
  return FaceFileChoice{file->path, file->index};
}

std::shared_ptr<FontFace> ResolveFontFace(const LOGFONTW& request) {
  const auto [bold, cellIsEm, size, pixelSize] = SizeOf(request);
  FaceCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  static const bool initialised = InitialiseFontconfig();
  if (!initialised) return nullptr;
  auto file = ChooseFile(nullptr, request, bold, pixelSize);
  if (!file) return nullptr;
  FaceKey key{file->path, file->index, size, cellIsEm, bold};
  if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second;

  auto library = Library();
  if (!library->Get()) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), file->path.c_str(), file->index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  const bool embolden = bold && file->weight < FC_WEIGHT_DEMIBOLD;
  auto made = std::make_shared<FreeTypeFace>(library, face, size, cellIsEm, embolden,
                                             bold ? FW_BOLD : FW_NORMAL);
  cache.faces.emplace(key, made);
  return made;
}

}  // namespace handheld::gdi

// Debian's fontconfig 2.14 loses a few bytes while it parses its configuration files, once
// per process. Every program and test that draws text loads this file, so the leak checker
// is told here to look past that library's own allocations.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HANDHELD_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HANDHELD_LEAK_CHECKED 1
#endif
#ifdef HANDHELD_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
