// Device-independent bitmap pieces shared by bitmaps and icon images.
#include "resources/dib_decoding.h"

namespace handheld {
namespace {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kUncompressed = 0;

bool IsSupportedBitCount(WORD bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

std::uint32_t PaletteIndexAt(Bytes row, int x, int bitCount) {
  const auto bit = static_cast<std::size_t>(x) * bitCount;
  const std::uint8_t byte = row[bit / 8];
  // The leftmost pixel sits in the highest bits of its byte.
  const int shift = 8 - bitCount - static_cast<int>(bit % 8);
  return (byte >> shift) & ((1u << bitCount) - 1);
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(ByteReader& reader) {
  const auto size = reader.Dword();
  const auto width = reader.Long();
  const auto height = reader.Long();
  const auto planes = reader.Word();
  const auto bitCount = reader.Word();
  const auto compression = reader.Dword();
  // Image size, pixels per metre both ways: not needed to decode.
  const bool skipped = reader.Skip(12);
  const auto colorsUsed = reader.Dword();
  const auto colorsImportant = reader.Dword();
  if (!size || !width || !height || !planes || !bitCount || !compression || !skipped ||
      !colorsUsed || !colorsImportant) {
    return std::nullopt;
  }
  if (*size < kInfoHeaderSize || !reader.Skip(*size - kInfoHeaderSize)) return std::nullopt;
  if (*width <= 0 || *height == 0 || *planes != 1 || !IsSupportedBitCount(*bitCount) ||
      *compression != kUncompressed) {
    return std::nullopt;
  }
  return DibHeader{*width, *height, *planes, *bitCount, *compression, *colorsUsed};
}

std::optional<std::vector<std::uint32_t>> ReadPalette(ByteReader& reader, const DibHeader& header) {
  if (header.bitCount == 24) {
    if (!reader.Skip(std::size_t{header.colorsUsed} * 4)) return std::nullopt;
    return std::vector<std::uint32_t>{};
  }
  const DWORD full = DWORD{1} << header.bitCount;
  const DWORD count = header.colorsUsed == 0 ? full : header.colorsUsed;
  if (count > full) return std::nullopt;
  const auto table = reader.Take(std::size_t{count} * 4);
  if (!table) return std::nullopt;
  std::vector<std::uint32_t> palette(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Bytes entry = table->subspan(i * 4, 4);  // blue, green, red, reserved
    palette[i] = (std::uint32_t{entry[2]} << 16) | (std::uint32_t{entry[1]} << 8) | entry[0];
  }
  return palette;
}

std::optional<std::vector<std::uint32_t>> ReadPixelRows(ByteReader& reader, int width, int rows,
                                                        int bitCount, bool bottomUp,
                                                        const std::vector<std::uint32_t>& palette) {
  if (width <= 0 || rows < 0) return std::nullopt;
  const std::uint64_t stride =
      (std::uint64_t{static_cast<unsigned>(width)} * bitCount + 31) / 32 * 4;
  // Checked before anything is allocated, so a header's size can never ask for more pixels
  // than the bytes hold.
  if (rows != 0 && stride > reader.Remaining() / static_cast<unsigned>(rows)) return std::nullopt;
  const auto data = reader.Take(static_cast<std::size_t>(stride * static_cast<unsigned>(rows)));
  if (!data) return std::nullopt;

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<unsigned>(rows));
  for (int stored = 0; stored < rows; ++stored) {
    const Bytes row = data->subspan(static_cast<std::size_t>(stride) * stored, stride);
    const int y = bottomUp ? rows - 1 - stored : stored;
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      if (bitCount == 24) {
        const Bytes bgr = row.subspan(static_cast<std::size_t>(x) * 3, 3);
        out[x] = (std::uint32_t{bgr[2]} << 16) | (std::uint32_t{bgr[1]} << 8) | bgr[0];
        continue;
      }
      const std::uint32_t index = PaletteIndexAt(row, x, bitCount);
      if (index >= palette.size()) return std::nullopt;
      out[x] = palette[index];
    }
  }
  return pixels;
}

}  // namespace handheld
