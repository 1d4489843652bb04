// compare_window_frame WINDOW.xwd FRAME.png SCALE: exit 0 when the window dump is the PNG frame
// scaled by SCALE with nearest-neighbour scaling, pixel for pixel; otherwise says where not.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "xwd_image.h"

namespace {

// Loads a PNG as 0xRRGGBB pixels, top row first. The outputs are written only on success.
bool ReadPng(const std::string& path, int* width, int* height, std::vector<std::uint32_t>* rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // The format has to be set before PNG_IMAGE_SIZE is used, because the buffer size follows from
  // it: three bytes a pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) return false;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = (std::uint32_t{bytes[3 * i]} << 16) | (std::uint32_t{bytes[3 * i + 1]} << 8) |
                bytes[3 * i + 2];
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  *rgb = std::move(pixels);
  return true;
}

}  // namespace

// Exit status 2 means that the arguments or an input could not be used, 1 that the images differ,
// 0 that they match.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WINDOW.xwd FRAME.png SCALE\n", argv[0]);
    return 2;
  }
  // Text that is not a number gives 0, which the `scale < 1` test below refuses before the PNG is
  // read.
  const int scale = std::atoi(argv[3]);
  XwdImage window;
  std::string error;
  if (!ReadXwd(argv[1], &window, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> frame;
  if (scale < 1 || !ReadPng(argv[2], &width, &height, &frame)) {
    std::fprintf(stderr, "%s: cannot read the frame (or bad scale %s)\n", argv[2], argv[3]);
    return 2;
  }
  // This check must come before the loop: equal sizes keep y / scale and x / scale inside the
  // frame.
  if (window.width != width * scale || window.height != height * scale) {
    std::fprintf(stderr, "window is %d x %d, expected %d x %d (frame %d x %d at scale %d)\n",
                 window.width, window.height, width * scale, height * scale, width, height, scale);
    return 1;
  }
  long mismatches = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      // Integer division maps each block of scale x scale window pixels to one frame pixel: at
      // scale 3, x = 0, 1, 2 read column 0 and x = 3 reads column 1.
      const std::uint32_t want = frame[static_cast<std::size_t>(y / scale) * width + x / scale];
      if (window.pixels[static_cast<std::size_t>(y) * window.width + x] == want) continue;
      // Counts every mismatch but keeps only the position of the first, in row order, for the
      // message.
      if (mismatches++ == 0) firstX = x, firstY = y;
    }
  }
  if (mismatches != 0) {
    const std::uint32_t got =
        window.pixels[static_cast<std::size_t>(firstY) * window.width + firstX];
    const std::uint32_t want =
        frame[static_cast<std::size_t>(firstY / scale) * width + firstX / scale];
    std::fprintf(stderr, "%ld window pixels differ; first at (%d, %d): 0x%06X, frame 0x%06X\n",
                 mismatches, firstX, firstY, got, want);
    return 1;
  }
  return 0;
}
