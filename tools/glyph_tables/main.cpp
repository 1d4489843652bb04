// glyph_tables --output <file.cpp>: rasterises, with the layer's own fonts (fontconfig and
// FreeType at the desktop build's settings), every face the programs ask for and the glyphs
// they can show, and writes them as the tables of gdi/tables/glyph_tables.h.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/font.h"
#include "gdi/tables/glyph_tables.h"
#include "win_text.h"

namespace {

using handheld::gdi::FontFace;
using handheld::gdi::GlyphImage;

struct Request {
  const char16_t* family;
  LONG height;
  LONG weight;
};

// Every font that the layer and the programs create.
constexpr Request kRequests[] = {
    {u"sans-serif", 13, FW_NORMAL},  // the stock system font
    {u"Tahoma", -13, FW_BOLD},       // navigation bar title
    {u"Tahoma", -12, FW_NORMAL},     // menu bar, menus, message boxes
    {u"Tahoma", -14, FW_BOLD},       // input panel keys
    {u"San Serif", 12, FW_NORMAL},   // the sheet's plain cells
    {u"Arial", 16, FW_BOLD},         // the sheet's emphasised cells
    {u"Arial", -11, FW_NORMAL},      // the About box's template font, 8 points
};

// Symbols the layer draws beyond the code page: the input panel's back key.
constexpr char32_t kLayerSymbols[] = {0x2190};

// The characters of the ANSI code page, then the layer's symbols, in code point order, then
// the missing-glyph box.
std::vector<char32_t> CodePoints() {
  std::vector<char32_t> points;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const WCHAR wide = static_cast<WCHAR>(c);
    char byte = 0;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(CP_ACP, 0, &wide, 1, &byte, 1, nullptr, &usedDefault) == 1 &&
        !usedDefault) {
      points.push_back(c);
    }
  }
  for (char32_t c : kLayerSymbols) points.push_back(c);
  std::sort(points.begin(), points.end());
  points.push_back(handheld::gdi::kMissingGlyph);
  return points;
}

LOGFONTW LogFontOf(const Request& request) {
  LOGFONTW font{};
  font.lfHeight = request.height;
  font.lfWeight = request.weight;
  const std::size_t length = std::char_traits<char16_t>::length(request.family);
  std::copy_n(request.family, std::min<std::size_t>(length, LF_FACESIZE - 1), font.lfFaceName);
  return font;
}

class TableWriter {
 public:
  bool Add(const Request& request, const std::vector<char32_t>& points) {
    const LOGFONTW font = LogFontOf(request);
    std::shared_ptr<FontFace> face = handheld::gdi::ResolveFontFace(font);
    if (!face) return false;
    auto [it, added] = faceIndex_.emplace(face.get(), faceIndex_.size());
    if (added) {
      faces_.push_back(face);
      AddFace(*face, points);
    }
    requests_ += "    {\"" + handheld::gdi::tables::FamilyKey(font.lfFaceName, LF_FACESIZE) +
                 "\", " + std::to_string(request.height) + ", " +
                 (request.weight >= 600 ? "true" : "false") + ", false, " +
                 std::to_string(it->second) + "},\n";
    ++requestCount_;
    return true;
  }

  std::string Source() const {
    std::string out =
        "// Written by tools/glyph_tables: the programs' fonts, drawn at build time.\n"
        "#include \"gdi/tables/glyph_tables.h\"\n\n"
        "namespace handheld::gdi::tables {\n\n";
    out += "const std::uint8_t kCoverage[] = {\n" + coverage_ + "0};\n\n";
    out += "const GlyphEntry kGlyphs[] = {\n" + glyphs_ + "};\n\n";
    out += "const FaceEntry kFaces[] = {\n" + facesText_ + "};\n\n";
    out += "const RequestEntry kRequests[] = {\n" + requests_ + "};\n\n";
    out += "const std::uint32_t kRequestCount = " + std::to_string(requestCount_) + ";\n\n";
    out += "}  // namespace handheld::gdi::tables\n";
    return out;
  }

 private:
  void AddFace(FontFace& face, const std::vector<char32_t>& points) {
    const handheld::gdi::FontMetrics& m = face.Metrics();
    facesText_ += "    {" + std::to_string(m.cell) + ", " + std::to_string(m.ascent) + ", " +
                  std::to_string(m.descent) + ", " + std::to_string(m.internalLeading) + ", " +
                  std::to_string(m.aveCharWidth) + ", " + std::to_string(m.maxCharWidth) + ", " +
                  std::to_string(m.weight) + ", " + std::to_string(glyphCount_) + ", " +
                  std::to_string(points.size()) + "},\n";
    for (char32_t c : points) AddGlyph(c, face.Glyph(c));
  }

  void AddGlyph(char32_t codePoint, const GlyphImage& glyph) {
    glyphs_ += "    {" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ", " +
               std::to_string(glyph.advance) + ", " + std::to_string(glyph.left) + ", " +
               std::to_string(glyph.top) + ", " + std::to_string(glyph.width) + ", " +
               std::to_string(glyph.height) + ", " + std::to_string(coverageSize_) + "},\n";
    ++glyphCount_;
    for (std::size_t i = 0; i < glyph.coverage.size(); ++i) {
      coverage_ += std::to_string(glyph.coverage[i]);
      coverage_ += (coverageSize_ + i) % 24 == 23 ? ",\n" : ",";
    }
    coverageSize_ += glyph.coverage.size();
  }

  std::vector<std::shared_ptr<FontFace>> faces_;
  std::map<const FontFace*, std::size_t> faceIndex_;
  std::string coverage_, glyphs_, facesText_, requests_;
  std::size_t coverageSize_ = 0;
  std::size_t glyphCount_ = 0;
  std::size_t requestCount_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--output") != 0) {
    std::fprintf(stderr, "usage: glyph_tables --output <file.cpp>\n");
    return 2;
  }
  const std::vector<char32_t> points = CodePoints();
  TableWriter writer;
  for (const Request& request : kRequests) {
    if (!writer.Add(request, points)) {
      std::fprintf(stderr, "glyph_tables: no face for a requested font\n");
      return 1;
    }
  }
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << writer.Source();
    if (!out.flush()) {
      std::fprintf(stderr, "glyph_tables: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  return std::rename(temporary.c_str(), argv[2]) == 0 ? 0 : 1;
}
