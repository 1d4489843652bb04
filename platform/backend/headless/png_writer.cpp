// PNG snapshots of the screen: 8-bit RGB, no alpha, through libpng.
#include "backend/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "handheld/file_closer.h"

namespace handheld {

bool WritePng(const Framebuffer& frame, const std::string& path) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != static_cast<std::size_t>(frame.width) * frame.height) {
    return false;
  }
  std::vector<png_byte> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    rgb[i * 3] = static_cast<png_byte>(frame.pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(frame.pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(frame.pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB;
  // A snapshot is written at every headless start: speed counts more than the last bytes.
  image.flags = PNG_IMAGE_FLAG_FAST;
  std::unique_ptr<std::FILE, handheld::FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written =
      png_image_write_to_stdio(&image, file.get(), 0, rgb.data(), frame.width * 3, nullptr) != 0;
  png_image_free(&image);
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) std::remove(path.c_str());
  return written && closed;
}

}  // namespace handheld
