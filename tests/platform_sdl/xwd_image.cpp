// The dump is a header of 32-bit big-endian fields (the window name follows it within
// header_size), the colour map entries of 12 bytes each, then the image rows.
#include "xwd_image.h"

#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

enum Field {
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kPixmapWidth,
  kPixmapHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColormapEntries,
  kColorCount,
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr std::size_t kColorEntrySize = 12;

// Per channel, the 8-bit intensity shown for each 8-bit channel value.
using Ramps = std::optional<std::array<std::array<std::uint32_t, 256>, 3>>;

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// The 8-bit value of a colour channel under `mask`.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

}  // namespace

bool ReadXwd(const std::string& path, XwdImage* image, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  if (bytes.size() < kFieldCount * 4) {
    *error = path + ": not an X window dump (too short)";
    return false;
  }
  std::uint32_t h[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) h[i] = BigEndian32(&bytes[static_cast<std::size_t>(i) * 4]);
  const bool direct = h[kVisualClass] == kDirectColor;
  if (h[kFileVersion] != 7 || h[kPixmapFormat] != kZPixmap ||
      (h[kVisualClass] != kTrueColor && !direct)) {
    *error = path + ": not a TrueColor or DirectColor ZPixmap dump of version 7";
    return false;
  }
  const std::uint32_t bpp = h[kBitsPerPixel];
  if (bpp != 24 && bpp != 32) {
    *error = path + ": " + std::to_string(bpp) + " bits per pixel is not read here";
    return false;
  }
  const std::size_t width = h[kPixmapWidth];
  const std::size_t height = h[kPixmapHeight];
  const std::size_t stride = h[kBytesPerLine];
  const std::size_t start =
      std::size_t{h[kHeaderSize]} + std::size_t{h[kColorCount]} * kColorEntrySize;
  if (width == 0 || height == 0 || width > 16384 || height > 16384 || stride < width * (bpp / 8) ||
      start > bytes.size() || (bytes.size() - start) / stride < height) {
    *error = path + ": the image does not fit in the file";
    return false;
  }
  // A DirectColor pixel shows, channel by channel, what the window's colour map holds for it.
  Ramps ramps;
  if (direct) {
    ramps.emplace();
    for (std::size_t i = 0; i < h[kColorCount]; ++i) {
      const unsigned char* entry = &bytes[h[kHeaderSize] + i * kColorEntrySize];
      const std::uint32_t pixel = BigEndian32(entry);
      const std::uint32_t masks[3] = {h[kRedMask], h[kGreenMask], h[kBlueMask]};
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t index = Channel(pixel, masks[c]);
        (*ramps)[c][index] = entry[4 + 2 * c];  // the high byte of the 16-bit intensity
      }
    }
  }
  auto show = [&](int c, std::uint32_t value) { return ramps ? (*ramps)[c][value] : value; };
  const bool msbFirst = h[kByteOrder] != 0;
  const std::size_t step = bpp / 8;
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->pixels.assign(width * height, 0);
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned char* row = &bytes[start + y * stride];
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * step;
      std::uint32_t pixel = 0;
      for (std::size_t b = 0; b < step; ++b) {
        const std::size_t shift = msbFirst ? (step - 1 - b) * 8 : b * 8;
        pixel |= std::uint32_t{p[b]} << shift;
      }
      image->pixels[y * width + x] = (show(0, Channel(pixel, h[kRedMask])) << 16) |
                                     (show(1, Channel(pixel, h[kGreenMask])) << 8) |
                                     show(2, Channel(pixel, h[kBlueMask]));
    }
  }
  return true;
}
