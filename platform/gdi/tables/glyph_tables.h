// Fonts drawn ahead of time: the faces that the programs ask for, rasterised at build time by
// tools/glyph_tables with the desktop build's own FreeType settings, as tables compiled into
// builds that carry no font files and no FreeType (the browser's). Drawing from these tables
// gives the same pixels as drawing from the fonts.
#pragma once

#include <cstdint>
#include <string>

namespace handheld::gdi::tables {

struct GlyphEntry {
  char32_t codePoint;  // kMissingGlyph for the face's missing-glyph box
  std::int16_t advance;
  std::int16_t left;
  std::int16_t top;
  std::uint16_t width;
  std::uint16_t height;
  std::uint32_t coverage;  // offset of width * height grey levels in kCoverage
};

struct FaceEntry {
  std::int16_t cell;
  std::int16_t ascent;
  std::int16_t descent;
  std::int16_t internalLeading;
  std::int16_t aveCharWidth;
  std::int16_t maxCharWidth;
  std::int16_t weight;
  std::uint32_t firstGlyph;  // its glyphs in kGlyphs, sorted by code point
  std::uint32_t glyphCount;
};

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

// A font request as the programs make it. The family is in the form FamilyKey gives it.
struct RequestEntry {
  const char* family;
  std::int32_t height;  // lfHeight
  bool bold;            // lfWeight >= 600
  bool italic;
  std::uint32_t face;  // index in kFaces
};

extern const std::uint8_t kCoverage[];
extern const GlyphEntry kGlyphs[];
extern const FaceEntry kFaces[];
extern const RequestEntry kRequests[];
extern const std::uint32_t kRequestCount;

}  // namespace handheld::gdi::tables
