// glyph_tables --output <file.cpp> | --check <file.cpp>: rasterises, from the system's fonts
// (system_fonts.h), every face the programs ask for and the glyphs they can show, and writes
// them as the tables of gdi/tables/glyph_tables.h; with --check, compares them with a file
// written before and says where they differ.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "gdi/tables/glyph_tables.h"
#include "handheld/windows_1252.h"
#include "system_fonts.h"

namespace {

using glyph_tables::FaceFile;
using glyph_tables::Glyph;
using glyph_tables::SizedFace;

struct Request {
  const char* face;
  int height;  // lfHeight: a cell height, or when negative an em height; 0 the default cell
  bool bold;
};

// Every font that the layer and the programs create; the layer draws other sizes of these
// families from the nearest size here.
constexpr Request kRequests[] = {
    {"sans-serif", 13, false},  // the stock system font
    {"Tahoma", -13, true},      // navigation bar title
    {"Tahoma", -12, false},     // menu bar, menus, message boxes
    {"Tahoma", -14, true},      // input panel keys
    {"San Serif", 12, false},   // the sheet's plain cells
    {"Arial", 16, true},        // the sheet's emphasised cells
    {"Arial", -11, false},      // the About box's template font, 8 points
    // The emphasised cells' face at normal weight, the face that bold is told apart from (a
    // size drawn from a smaller one is blurred and would look heavier than it is).
    {"Arial", 16, false},
};

constexpr int kDefaultCell = 13;

// Symbols the layer draws beyond the code page: the input panel's back key.
constexpr char32_t kLayerSymbols[] = {0x2190};

// The characters of the ANSI code page, then the layer's symbols, in code point order, then
// the missing-glyph box.
std::vector<char32_t> CodePoints() {
  std::vector<char32_t> points;
  for (int byte = 0; byte < 256; ++byte) {
    points.push_back(handheld::CharacterOfWindows1252(static_cast<unsigned char>(byte)));
  }
  for (char32_t c : kLayerSymbols) points.push_back(c);
  std::sort(points.begin(), points.end());
  points.push_back(glyph_tables::kMissingGlyph);
  return points;
}

std::string Key(const std::string& faceName) {
  const std::u16string wide(faceName.begin(), faceName.end());
  return handheld::gdi::tables::FamilyKey(wide.c_str(), wide.size());
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

template <typename... T>
std::string Row(const T&... fields) {
  std::string row = "    {";
  bool first = true;
  auto add = [&](const std::string& field) {
    if (!first) row += ", ";
    row += field;
    first = false;
  };
  (add(fields), ...);
  return row + "},\n";
}

std::string Number(long value) {
  return std::to_string(value);
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Grey levels as gdi/tables/glyph_tables.h has them: two hex digits a level, a run of up to 20
// blank levels one letter of g-z, a run of up to 20 full ones one of G-Z.
std::string CoverageText(const std::vector<std::uint8_t>& coverage) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < coverage.size();) {
    const std::uint8_t level = coverage[i];
    if (level == 0 || level == 255) {
      std::size_t run = 1;
      while (run < 20 && i + run < coverage.size() && coverage[i + run] == level) ++run;
      text += static_cast<char>((level == 0 ? 'g' : 'G') + run - 1);
      i += run;
      continue;
    }
    text += kDigits[level >> 4];
    text += kDigits[level & 15];
    ++i;
  }
  return text;
}

class TableWriter {
 public:
  explicit TableWriter(glyph_tables::SystemFonts& fonts) : fonts_(fonts) {}

  bool Add(const Request& request, const std::vector<char32_t>& points) {
    const bool cellIsEm = request.height < 0;
    const int size = request.height == 0 ? kDefaultCell : std::abs(request.height);
    const double pixelSize = cellIsEm ? size : size * 0.85;
    const std::optional<FaceFile> file = fonts_.Choose(request.face, request.bold, pixelSize);
    if (!file) return Fail(request, "no font file");
    if (!Name(Key(request.face), file->family)) return Fail(request, "two families for a name");
    // The file's own family name stands for it, whatever the programs call it.
    if (!Name(Key(file->family), file->family)) return Fail(request, "two families for a name");

    const auto styleKey = std::make_tuple(file->family, request.bold);
    auto style = styles_.find(styleKey);
    if (style == styles_.end()) {
      style = styles_.emplace(styleKey, Style{styles_.size(), *file}).first;
    } else if (style->second.file.path != file->path || style->second.file.index != file->index) {
      return Fail(request, "two files for a family and weight");
    }
    const auto faceKey = std::make_tuple(style->second.index, cellIsEm, size);
    if (faces_.count(faceKey) != 0) return true;
    faces_.emplace(faceKey, faces_.size());

    const auto face = fonts_.Open(*file, cellIsEm, size);
    if (!face) return Fail(request, "the font file does not open");
    if (style->second.index == stylesText_.size()) {
      const glyph_tables::FontUnits& u = face->Units();
      stylesText_.push_back(Row(Quoted(file->family), Bool(request.bold), Number(u.em),
                                Number(u.ascent), Number(u.descent), Number(u.maxAdvance)));
    }
    AddFace(*face, style->second.index, cellIsEm, size,
            file->family + (request.bold ? " bold" : ""), points);
    return true;
  }

  std::string Source() const {
    std::string out =
        "// The programs' fonts, drawn by tools/glyph_tables from the system's fonts "
        "(gdi/tables/glyph_tables.h).\n"
        "// Written by the tool; made again with: cmake --build build --target "
        "glyph_tables_update\n"
        "// clang-format off\n"
        "#include \"gdi/tables/glyph_tables.h\"\n\n"
        "namespace handheld::gdi::tables {\n\n";
    out += "const NameEntry kNames[] = {\n";
    for (const auto& [name, family] : names_) out += Row(Quoted(name), Quoted(family));
    out += "};\nconst std::uint32_t kNameCount = " + Number(names_.size()) + ";\n\n";
    out += "// family, bold, em, ascent, descent, widest advance (font units)\n";
    out += "const StyleEntry kStyles[] = {\n";
    for (const std::string& row : stylesText_) out += row;
    out += "};\nconst std::uint32_t kStyleCount = " + Number(stylesText_.size()) + ";\n\n";
    out +=
        "// style, em?, size, em26, cell, ascent, descent, internal leading, average and widest "
        "character, glyphs\n";
    out += "const FaceEntry kFaces[] = {\n" + facesText_ + "};\n";
    out += "const std::uint32_t kFaceCount = " + Number(faces_.size()) + ";\n\n";
    out += "// code point, advance, left, top, width, height, coverage\n";
    out += "const GlyphEntry kGlyphs[] = {\n" + glyphsText_ + "};\n\n";
    out += "}  // namespace handheld::gdi::tables\n";
    return out;
  }

 private:
  struct Style {
    std::size_t index;
    FaceFile file;
  };

  bool Fail(const Request& request, const char* why) {
    std::fprintf(stderr, "glyph_tables: \"%s\" height %d%s: %s\n", request.face, request.height,
                 request.bold ? " bold" : "", why);
    return false;
  }

  bool Name(const std::string& key, const std::string& family) {
    const auto [it, added] = names_.emplace(key, family);
    return added || it->second == family;
  }

  void AddFace(SizedFace& face, std::size_t style, bool cellIsEm, int size,
               const std::string& styleName, const std::vector<char32_t>& points) {
    const glyph_tables::Metrics& m = face.SizeMetrics();
    facesText_ +=
        Row(Number(static_cast<long>(style)), Bool(cellIsEm), Number(size), Number(face.Em26()),
            Number(m.cell), Number(m.ascent), Number(m.descent), Number(m.internalLeading),
            Number(m.aveCharWidth), Number(m.maxCharWidth), Number(static_cast<long>(glyphCount_)),
            Number(static_cast<long>(points.size())));
    glyphsText_ += "    // " + styleName + (cellIsEm ? ", em " : ", cell ") + Number(size) + "\n";
    for (char32_t c : points) {
      const Glyph glyph = face.Draw(c);
      glyphsText_ += Row(Hex(static_cast<unsigned>(c)), Number(glyph.advance), Number(glyph.left),
                         Number(glyph.top), Number(glyph.width), Number(glyph.height),
                         Quoted(CoverageText(glyph.coverage)));
      ++glyphCount_;
    }
  }

  glyph_tables::SystemFonts& fonts_;
  std::map<std::string, std::string> names_;
  std::map<std::tuple<std::string, bool>, Style> styles_;
  std::map<std::tuple<std::size_t, bool, int>, std::size_t> faces_;
  std::vector<std::string> stylesText_;
  std::string facesText_, glyphsText_;
  std::size_t glyphCount_ = 0;
};

std::optional<std::string> ReadFile(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

bool WriteFile(const char* path, const std::string& text) {
  const std::string temporary = std::string(path) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) return false;
  return std::rename(temporary.c_str(), path) == 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// The lines that differ, a few of them, with the face they belong to.
void ReportDifferences(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  std::string section;
  int shown = 0, differing = 0;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string& w = i < want.size() ? want[i] : std::string();
    const std::string& g = i < got.size() ? got[i] : std::string();
    if (g.rfind("    //", 0) == 0 || g.rfind("//", 0) == 0) section = g;
    if (w == g) continue;
    ++differing;
    if (shown++ >= 8) continue;
    std::fprintf(stderr, "line %zu (%s):\n  in the file:  %.160s\n  from the fonts: %.160s\n",
                 i + 1, section.c_str(), w.c_str(), g.c_str());
  }
  std::fprintf(stderr, "%d lines differ\n", differing);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 3 || (!check && std::strcmp(argv[1], "--output") != 0)) {
    std::fprintf(stderr, "usage: glyph_tables --output <file.cpp> | --check <file.cpp>\n");
    return 2;
  }
  glyph_tables::SystemFonts fonts;
  if (!fonts.Ready()) {
    std::fprintf(stderr, "glyph_tables: fontconfig or FreeType does not start\n");
    return 1;
  }
  const std::vector<char32_t> points = CodePoints();
  TableWriter writer(fonts);
  for (const Request& request : kRequests) {
    if (!writer.Add(request, points)) return 1;
  }
  const std::string source = writer.Source();
  if (!check) {
    if (WriteFile(argv[2], source)) return 0;
    std::fprintf(stderr, "glyph_tables: cannot write %s\n", argv[2]);
    return 1;
  }
  const std::optional<std::string> committed = ReadFile(argv[2]);
  if (!committed) {
    std::fprintf(stderr, "glyph_tables: cannot read %s\n", argv[2]);
    return 1;
  }
  if (*committed == source) return 0;
  std::fprintf(stderr,
               "glyph_tables: %s is not what the installed fonts give; where the fonts or "
               "FreeType changed on purpose, write it again (cmake --build <dir> --target "
               "glyph_tables_update)\n",
               argv[2]);
  ReportDifferences(*committed, source);
  return 1;
}
