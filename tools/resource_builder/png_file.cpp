/*
 * Reorders each 0xAARRGGBB pixel into R, G, B, A bytes, then lets libpng's simplified API write
 * the whole file in one call.
 */
#include "png_file.h"

#include <png.h>

#include <vector>

namespace resource_builder {

bool WritePngFile(const Image& image, const std::string& path) {
  std::vector<png_byte> rgba(image.pixels.size() * 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    rgba[i * 4 + 0] = static_cast<png_byte>(p >> 16);
    rgba[i * 4 + 1] = static_cast<png_byte>(p >> 8);
    rgba[i * 4 + 2] = static_cast<png_byte>(p);
    rgba[i * 4 + 3] = static_cast<png_byte>(p >> 24);
  }
  // Cleared first, as libpng needs every field that is not set below to be zero.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // The second 0 is the row stride: rows are packed without padding, top row first.
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace resource_builder
