// hicolor_icons --output-dir DIR
// Writes the programs' icon into DIR/<N>x<N>/apps/tenscore.png for the sizes desktops ask of
// an icon theme: the 64-pixel icon itself, larger sizes as squares of its pixels, smaller ones
// by averaging the pixels each one covers (weighted by their alpha, so that the transparent
// outside does not darken the rim).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "png_file.h"
#include "program_art.h"

namespace {

using resource_builder::Image;

Image Enlarged(const Image& image, int scale) {
  Image out(image.width * scale, image.height * scale, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.Set(x, y, image.At(x / scale, y / scale));
  }
  return out;
}

// Area averaging: each output pixel is the mean of the source area it covers, the colour
// weighted by alpha.
Image Reduced(const Image& image, int side) {
  Image out(side, side, 0);
  const double step = static_cast<double>(image.width) / side;
  for (int oy = 0; oy < side; ++oy) {
    for (int ox = 0; ox < side; ++ox) {
      double sum[4] = {0, 0, 0, 0};  // alpha-weighted red, green, blue; alpha
      double area = 0;
      const double x0 = ox * step, x1 = x0 + step, y0 = oy * step, y1 = y0 + step;
      for (int y = static_cast<int>(y0); y < std::ceil(y1); ++y) {
        const double h = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < std::ceil(x1); ++x) {
          const double w = (std::min<double>(x + 1, x1) - std::max<double>(x, x0)) * h;
          const std::uint32_t p = image.At(x, y);
          const double alpha = (p >> 24) / 255.0;
          sum[0] += w * alpha * ((p >> 16) & 0xFF);
          sum[1] += w * alpha * ((p >> 8) & 0xFF);
          sum[2] += w * alpha * (p & 0xFF);
          sum[3] += w * alpha;
          area += w;
        }
      }
      if (sum[3] <= 0) continue;
      const auto channel = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
      };
      out.Set(ox, oy,
              channel(255 * sum[3] / area) << 24 | channel(sum[0] / sum[3]) << 16 |
                  channel(sum[1] / sum[3]) << 8 | channel(sum[2] / sum[3]));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--output-dir") != 0) {
    std::fprintf(stderr, "usage: hicolor_icons --output-dir DIR\n");
    return 2;
  }
  const Image icon = resource_builder::DrawAppIcon();
  for (int side : {16, 32, 48, 64, 128, 256}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::filesystem::path dir = std::filesystem::path(argv[2]) / size / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const Image drawn = side >= icon.width ? Enlarged(icon, side / icon.width) : Reduced(icon, side);
    const std::string path = (dir / "tenscore.png").string();
    if (error || drawn.width != side || !resource_builder::WritePngFile(drawn, path)) {
      std::fprintf(stderr, "hicolor_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
