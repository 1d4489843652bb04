// Fonts drawn ahead of time: the faces that the programs ask for, rasterised by
// tools/glyph_tables from the system's fonts and kept in the tree as glyph_tables.cpp, so that
// no build and no program needs font files or a rasteriser. A build's own test
// (glyph_tables_match_the_fonts) checks the tables against the fonts installed.
#pragma once

#include <cstdint>
#include <string>

namespace handheld::gdi::tables {

// A face name as the tables know it: lower case, without blanks (names compare so).
inline std::string FamilyKey(const char16_t* faceName, std::size_t maxLength) {
  std::string key;
  for (std::size_t i = 0; i < maxLength && faceName[i] != 0; ++i) {
    const char16_t c = faceName[i];
    if (c == u' ') continue;
    if (c >= 0x80) {
      key += '?';
    } else {
      key += static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
  }
  return key;
}

// A face name and the family it stands for; a name that is not listed stands for the family
// named "sans-serif".
struct NameEntry {
  const char* name;    // as FamilyKey gives it
  const char* family;  // the font file's own family name
};

// A family at one weight, as its font file gives it, in font units: what the metrics of any
// size follow from.
struct StyleEntry {
  const char* family;
  bool bold;
  std::int32_t em;
  std::int32_t ascent;  // the Windows ascent and descent: the cell
  std::int32_t descent;
  std::int32_t maxAdvance;
};

// A style at one size, a cell height or (with cellIsEm, from a negative lfHeight) an em.
struct FaceEntry {
  std::uint32_t style;  // index in kStyles
  bool cellIsEm;
  std::int32_t size;
  std::int32_t em26;  // the em it was drawn at, in 1/64 pixels
  std::int16_t cell;
  std::int16_t ascent;
  std::int16_t descent;
  std::int16_t internalLeading;
  std::int16_t aveCharWidth;
  std::int16_t maxCharWidth;
  std::uint32_t firstGlyph;  // its glyphs in kGlyphs, by code point, the missing-glyph box last
  std::uint32_t glyphCount;
};

struct GlyphEntry {
  char32_t codePoint;  // kMissingGlyph (gdi/font.h) for the face's missing-glyph box
  std::int16_t advance;
  std::int16_t left;
  std::int16_t top;
  std::uint16_t width;
  std::uint16_t height;
  // width * height grey levels, rows top-down: two hex digits a level, or a letter for a run
  // of blank (g-z: 1-20 levels of 0) or full ones (G-Z: 1-20 levels of 255)
  const char* coverage;
};

extern const NameEntry kNames[];
extern const std::uint32_t kNameCount;
extern const StyleEntry kStyles[];
extern const std::uint32_t kStyleCount;
extern const FaceEntry kFaces[];
extern const std::uint32_t kFaceCount;
extern const GlyphEntry kGlyphs[];

}  // namespace handheld::gdi::tables
