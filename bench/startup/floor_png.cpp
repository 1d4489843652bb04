// The floor of a headless start: writes a finished frame as a PNG the way the layer writes its
// snapshot (8-bit RGB through libpng's simplified API, its fast setting), and nothing more. The
// frame is a file in floor_window's form named by FLOOR_FRAME; the PNG goes where
// HANDHELD_SNAPSHOT says.
//   floor_png --frame-of PNG FRAME   writes the frame file of a PNG, for the runs that follow
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int FrameOf(const char* pngPath, const char* framePath) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, pngPath) == 0) return 2;
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return 2;
  std::FILE* file = std::fopen(framePath, "wb");
  if (file == nullptr) return 2;
  for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
  std::fprintf(file, "%u %u\n", image.width, image.height);
  const bool written = std::fwrite(pixels.data(), 4, pixels.size(), file) == pixels.size();
  return std::fclose(file) == 0 && written ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--frame-of") == 0) return FrameOf(argv[2], argv[3]);
  const char* framePath = std::getenv("FLOOR_FRAME");
  const char* pngPath = std::getenv("HANDHELD_SNAPSHOT");
  std::FILE* file = framePath != nullptr ? std::fopen(framePath, "rb") : nullptr;
  int width = 0;
  int height = 0;
  if (file == nullptr || pngPath == nullptr || std::fscanf(file, "%d %d", &width, &height) != 2 ||
      width < 1 || height < 1 || std::fgetc(file) != '\n') {
    std::fprintf(stderr, "floor_png: set FLOOR_FRAME to a frame file and HANDHELD_SNAPSHOT\n");
    return 2;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (std::fread(pixels.data(), 4, pixels.size(), file) != pixels.size()) return 2;
  std::fclose(file);

  std::vector<png_byte> rgb(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  std::FILE* out = std::fopen(pngPath, "wb");
  if (out == nullptr) return 1;
  const bool written =
      png_image_write_to_stdio(&image, out, 0, rgb.data(), width * 3, nullptr) != 0;
  png_image_free(&image);
  return std::fclose(out) == 0 && written ? 0 : 1;
}
