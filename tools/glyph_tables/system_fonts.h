// The system's fonts as the glyph tables are drawn from them: fontconfig chooses the file of a
// family and weight, FreeType draws its glyphs at fixed rasteriser settings (the same pixels on
// every run, whatever the environment asks of FreeType).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glyph_tables {

struct Glyph {
  int advance = 0;  // pixels to the next pen position
  int left = 0;     // from the pen position to the image's left column
  int top = 0;      // from the baseline up to the image's top row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height grey levels, rows top-down
};

struct Metrics {
  int cell = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

// What a face file gives every size: its em, the Windows ascent and descent and the widest
// advance, in font units.
struct FontUnits {
  int em = 0;
  int ascent = 0;
  int descent = 0;
  int maxAdvance = 0;
};

// A font file that a family and weight resolve to.
struct FaceFile {
  std::string family;  // the file's own family name
  std::string path;
  int index = 0;
  bool embolden = false;  // bold asked of a file that has no bold
};

// A face at one size: a cell height, or with `cellIsEm` an em height, in pixels.
class SizedFace {
 public:
  virtual ~SizedFace() = default;
  virtual const FontUnits& Units() const = 0;
  virtual const Metrics& SizeMetrics() const = 0;
  virtual int Em26() const = 0;                // the em in 1/64 pixels
  virtual Glyph Draw(char32_t codePoint) = 0;  // codePoint kMissingGlyph: the missing-glyph box
};

inline constexpr char32_t kMissingGlyph = 0x110000;

class SystemFonts {
 public:
  SystemFonts();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;
  bool Ready() const;

  // The file of a face name as the programs give it: the platform's generic names for its
  // sans-serif face, generic families and names that fontconfig does not know take fontconfig's
  // sans-serif face of that weight.
  // `pixelSize` is the size fontconfig is asked for.
  std::optional<FaceFile> Choose(const std::string& faceName, bool bold, double pixelSize);
  std::unique_ptr<SizedFace> Open(const FaceFile& file, bool cellIsEm, int size);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace glyph_tables
