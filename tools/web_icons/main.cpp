// web_icons --output-dir <dir>: the programs' icon as the browser version's pages and manifests
// want it, icon-64.png, icon-192.png and icon-512.png, each pixel of the 64 x 64 icon a
// square of whole pixels.
#include <cstdio>
#include <cstring>
#include <string>

#include "png_file.h"
#include "program_art.h"

namespace {

resource_builder::Image Scaled(const resource_builder::Image& image, int scale) {
  resource_builder::Image out(image.width * scale, image.height * scale, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.Set(x, y, image.At(x / scale, y / scale));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--output-dir") != 0) {
    std::fprintf(stderr, "usage: web_icons --output-dir <dir>\n");
    return 2;
  }
  const resource_builder::Image icon = resource_builder::DrawAppIcon();
  for (int size : {64, 192, 512}) {
    const std::string path = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
    if (size % icon.width != 0 ||
        !resource_builder::WritePngFile(Scaled(icon, size / icon.width), path)) {
      std::fprintf(stderr, "web_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
