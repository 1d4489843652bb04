// resource_builder --picture decathlon|heptathlon-metric|... --version X.Y.Z --accessor Name
//                  --output table.cpp [--png-dir dir]
// Writes the source of one edition's resource table, and PNGs of its pictures to look at.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "cpp_emitter.h"
#include "png_file.h"
#include "program_art.h"
#include "program_resources.h"

namespace {

int Usage() {
  std::cerr << "usage: resource_builder --picture decathlon|heptathlon-metric|... --version X.Y.Z "
               "--accessor Name --output table.cpp [--png-dir dir]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace resource_builder;
  std::map<std::string, std::string> options;
  // Arguments are taken in pairs, the name from argv[i] and its value from argv[i + 1]. A repeated
  // name keeps its last value, and an unknown one is stored without complaint.
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  // The program's own name makes argc odd when every option has a value: two options give 5, and a
  // missing value gives 4.
  if (argc % 2 == 0) return Usage();
  const auto art = ArtNamed(options["--picture"]);
  const std::string version = options["--version"];
  const std::string accessor = options["--accessor"];
  const std::string output = options["--output"];
  if (!art || version.empty() || accessor.empty() || output.empty()) return Usage();

  try {
    // tenscore and heptathlon keep their menu byte for byte.
    const std::string& picture = options["--picture"];
    // The match is exact, so heptathlon-metric gets the New item although heptathlon does not.
    const bool withNew = picture != "decathlon" && picture != "heptathlon";
    // Built before the output is opened, because opening truncates it: an exception here leaves an
    // earlier table intact.
    const std::vector<BuiltResource> resources = BuildProgramResources(*art, version, withNew);
    std::ofstream out(output, std::ios::binary);
    EmitResourceTable(out, resources, accessor,
                      options["--picture"] + " edition, version " + version);
    // Flushing brings out errors still hidden in the buffer; a failed open also ends up here.
    if (!out.flush()) {
      std::cerr << "resource_builder: cannot write " << output << "\n";
      return 1;
    }
    if (const std::string dir = options["--png-dir"]; !dir.empty()) {
      const std::string name = options["--picture"];
      // By now the table is written, and it stays even when a PNG fails.
      if (!WritePngFile(DrawAboutPicture(*art, version), dir + "/about_" + name + ".png") ||
          !WritePngFile(DrawAppIcon(), dir + "/app_icon_" + name + ".png")) {
        std::cerr << "resource_builder: cannot write the PNGs into " << dir << "\n";
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "resource_builder: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
