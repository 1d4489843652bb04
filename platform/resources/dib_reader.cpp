// Bitmap resources: a .bmp file without its file header.
#include <cstdint>

#include "resources/dib_decoding.h"
#include "resources/resource_formats.h"

namespace handheld {

std::optional<DecodedImage> ReadDib(Bytes bytes) {
  ByteReader reader(bytes);
  const auto header = ReadDibHeader(reader);
  if (!header) return std::nullopt;
  const auto palette = ReadPalette(reader, *header);
  if (!palette) return std::nullopt;
  // A positive height stores the rows bottom-up, a negative one top-down.
  const bool bottomUp = header->height > 0;
  const std::int64_t rows = bottomUp ? std::int64_t{header->height} : -std::int64_t{header->height};
  if (rows > INT32_MAX) return std::nullopt;
  auto pixels = ReadPixelRows(reader, header->width, static_cast<int>(rows), header->bitCount,
                              bottomUp, *palette);
  if (!pixels) return std::nullopt;
  return DecodedImage{header->width, static_cast<int>(rows), std::move(*pixels)};
}

}  // namespace handheld
