// Icon groups (the directory of an icon's images) and icon images (colour rows, then the
// 1-bit AND mask, in one bitmap of twice the icon's height).
#include "resources/dib_decoding.h"
#include "resources/resource_formats.h"

namespace handheld {
namespace {

constexpr WORD kIconType = 1;
constexpr std::size_t kGroupEntrySize = 14;
constexpr std::uint32_t kOpaque = 0xFF000000;

}  // namespace

std::optional<std::vector<IconGroupEntry>> ReadIconGroup(Bytes bytes) {
  ByteReader reader(bytes);
  const auto reserved = reader.Word();
  const auto type = reader.Word();
  const auto count = reader.Word();
  if (!reserved || !type || !count || *reserved != 0 || *type != kIconType) return std::nullopt;
  if (reader.Remaining() < kGroupEntrySize * *count) return std::nullopt;

  std::vector<IconGroupEntry> entries(*count);
  for (IconGroupEntry& entry : entries) {
    // The size check above guarantees the fields.
    entry.width = *reader.Byte();
    entry.height = *reader.Byte();
    entry.colorCount = *reader.Byte();
    entry.reserved = *reader.Byte();
    entry.planes = *reader.Word();
    entry.bitCount = *reader.Word();
    entry.bytesInResource = *reader.Dword();
    entry.id = *reader.Word();
  }
  return entries;
}

std::optional<DecodedImage> ReadIconImage(Bytes bytes) {
  ByteReader reader(bytes);
  const auto header = ReadDibHeader(reader);
  // Both halves are stored bottom-up, so the doubled height is positive and even.
  if (!header || header->height <= 0 || header->height % 2 != 0) return std::nullopt;
  const int height = header->height / 2;
  const auto palette = ReadPalette(reader, *header);
  if (!palette) return std::nullopt;
  auto colour =
      ReadPixelRows(reader, header->width, height, header->bitCount, /*bottomUp=*/true, *palette);
  if (!colour) return std::nullopt;
  const std::vector<std::uint32_t> maskPalette{0, 1};
  const auto mask = ReadPixelRows(reader, header->width, height, 1, /*bottomUp=*/true, maskPalette);
  if (!mask) return std::nullopt;

  for (std::size_t i = 0; i < colour->size(); ++i) {
    // A set mask bit lets the screen show through.
    if ((*mask)[i] == 0) (*colour)[i] |= kOpaque;
  }
  return DecodedImage{header->width, height, std::move(*colour)};
}

}  // namespace handheld
