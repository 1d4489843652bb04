// Encoders of the platform's binary resource formats: menu, dialog template, string-table
// block, menu-bar definition, 4-bit bitmap, 24-bit icon image and icon group.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace resource_builder {

using Bytes = std::vector<std::uint8_t>;

// A popup when it has children; the encoder sets MF_POPUP and MF_END itself.
struct MenuEntry {
  std::u16string text;
  std::uint16_t command = 0;
  std::vector<MenuEntry> children;
};
Bytes EncodeMenu(const std::vector<MenuEntry>& popups);

struct MenuBarButtonSpec {
  std::uint16_t image, command, state, style, stringId, popupIndex;
};
Bytes EncodeMenuBar(std::uint16_t menuId, const std::vector<MenuBarButtonSpec>& buttons);

Bytes EncodeStringBlock(const std::array<std::u16string, 16>& strings);

struct DialogItemSpec {
  std::uint32_t style = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::uint16_t id = 0;
  std::uint16_t classAtom = 0;
  std::u16string title;
  std::optional<std::uint16_t> titleOrdinal;  // instead of the text
};
// No menu, the standard class, an empty title; a font when pointSize is set.
struct DialogSpec {
  std::uint32_t style = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::uint16_t pointSize = 0;
  std::u16string faceName;
  std::vector<DialogItemSpec> items;
};
Bytes EncodeDialog(const DialogSpec& dialog);

// Bottom-up, uncompressed, 16 colours. Every pixel's colour must be in the palette.
Bytes EncodeDib4(const Image& image, const std::array<std::uint32_t, 16>& palette,
                 std::int32_t pixelsPerMetre);

// 24-bit colour rows, then the AND mask from the pixels' alpha (below 0x80: masked).
Bytes EncodeIconImage24(const Image& image);

struct IconGroupEntrySpec {
  std::uint8_t width, height;
  std::uint16_t bitCount;
  std::uint32_t bytesInResource;
  std::uint16_t id;
};
Bytes EncodeIconGroup(const std::vector<IconGroupEntrySpec>& entries);

}  // namespace resource_builder
