// The parts that bitmaps and icon images share: the 40-byte info header, the palette, and
// rows of 1, 4, 8 or 24 bits padded to 4 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "resources/byte_reader.h"

namespace handheld {

struct DibHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;  // as stored: positive for rows bottom-up, negative for top-down
  WORD planes = 0;
  WORD bitCount = 0;
  DWORD compression = 0;
  DWORD colorsUsed = 0;
};

// The info header, checked: positive width, non-zero height, one plane, 1, 4, 8 or 24 bits,
// no compression. A larger header is read past.
std::optional<DibHeader> ReadDibHeader(ByteReader& reader);

// 0x00RRGGBB colours: 2^bits entries when "colours used" is 0, else that many (at most 2^bits);
// for 24 bits, an optional table that is read past and yields no palette.
std::optional<std::vector<std::uint32_t>> ReadPalette(ByteReader& reader, const DibHeader& header);

// `rows` rows of `width` pixels, returned top-down as 0x00RRGGBB. Fails when the rows run past
// the end or an index lies outside the palette.
std::optional<std::vector<std::uint32_t>> ReadPixelRows(ByteReader& reader, int width, int rows,
                                                        int bitCount, bool bottomUp,
                                                        const std::vector<std::uint32_t>& palette);

}  // namespace handheld
