// desktop_entry --program NAME --picture PICTURE --output FILE
// Writes the program's desktop entry (the freedesktop.org format menus read): its title, what
// it counts in which units, its icon and its menu categories, all taken from the edition the
// program holds and the words of its About picture.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "handheld/utf8.h"
#include "program_art.h"
#include "scoring/edition_catalog.h"

namespace {

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "Women's decathlon points, US units" -> "Women's decathlon"
std::string DisciplineOf(const resource_builder::EditionArt& art) {
  return art.subtitle.substr(0, art.subtitle.find(" points"));
}

std::string Entry(const std::string& program, const Edition& edition,
                  const resource_builder::EditionArt& art) {
  const std::string discipline = DisciplineOf(art);
  const bool metric = edition.units == MarkUnits::Metric;
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Version=1.4\n";
  text += "Name=" + handheld::Utf8FromUtf16(edition.title) + "\n";
  text += "GenericName=" + discipline + " points calculator\n";
  text += "Comment=" + discipline + " points from marks in " +
          (metric ? "metric units (metres)" : "US units (feet and inches)") +
          ", and the mark needed for a score\n";
  text += "Exec=" + program + "\n";
  text += "Icon=tenscore\n";
  text += "Terminal=false\n";
  text += "Categories=Education;Sports;\n";
  text += "Keywords=athletics;track and field;combined events;" + Lowercase(discipline) +
          ";points;scoring;" + (metric ? "metric;" : "feet;inches;") + "\n";
  text += "StartupWMClass=" + program + "\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  const std::string program = options["--program"];
  const Edition* edition = FindEdition(program);
  const auto art = resource_builder::ArtNamed(options["--picture"]);
  if (argc != 7 || edition == nullptr || !art || options["--output"].empty()) {
    std::cerr << "usage: desktop_entry --program NAME --picture PICTURE --output FILE\n";
    return 2;
  }
  std::ofstream out(options["--output"], std::ios::binary);
  out << Entry(program, *edition, *art);
  if (!out.flush()) {
    std::cerr << "desktop_entry: cannot write " << options["--output"] << "\n";
    return 1;
  }
  return 0;
}
