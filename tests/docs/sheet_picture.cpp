// sheet_picture write|check FRAME.rgb PICTURE.png
// The picture of a sheet in the docs: a frame of the headless screen (240 x 320, RGB rows
// top-down, as tools/program_session writes them) at the desktop window's default scale of 2.
//   write  makes the PNG from the frame;
//   check  exits 1 unless the PNG's pixels are the frame's, each a 2 x 2 square.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kScale = 2;

std::vector<std::uint8_t> Scaled(const std::string& rgb) {
  std::vector<std::uint8_t> out(std::size_t(kWidth) * kScale * kHeight * kScale * 3);
  for (int y = 0; y < kHeight * kScale; ++y) {
    for (int x = 0; x < kWidth * kScale; ++x) {
      const std::size_t from = (std::size_t(y / kScale) * kWidth + x / kScale) * 3;
      const std::size_t to = (std::size_t(y) * kWidth * kScale + x) * 3;
      std::memcpy(&out[to], &rgb[from], 3);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0)) {
    std::fprintf(stderr, "usage: sheet_picture write|check FRAME.rgb PICTURE.png\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  const std::string rgb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (rgb.size() != std::size_t(kWidth) * kHeight * 3) {
    std::fprintf(stderr, "sheet_picture: %s is no %d x %d frame\n", argv[2], kWidth, kHeight);
    return 2;
  }
  const std::vector<std::uint8_t> frame = Scaled(rgb);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (std::strcmp(argv[1], "write") == 0) {
    image.width = kWidth * kScale;
    image.height = kHeight * kScale;
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, argv[3], 0, frame.data(), 0, nullptr) == 0) {
      std::fprintf(stderr, "sheet_picture: cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (png_image_begin_read_from_file(&image, argv[3]) == 0) {
    std::fprintf(stderr, "sheet_picture: cannot read %s\n", argv[3]);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> picture(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "sheet_picture: cannot read %s\n", argv[3]);
    return 1;
  }
  if (image.width != kWidth * kScale || image.height != kHeight * kScale || picture != frame) {
    std::fprintf(stderr, "sheet_picture: %s is not the frame the program draws\n", argv[3]);
    return 1;
  }
  return 0;
}
