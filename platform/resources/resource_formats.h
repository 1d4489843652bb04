// Readers of the platform's binary resource formats. Each returns nothing for bytes that are
// malformed or truncated, and never reads past the end of the span it is given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win_types.h"

namespace handheld {

using Bytes = std::span<const std::uint8_t>;

// The bytes of resource `id` of type `type` (an RT_* number) in the instance's table.
std::optional<Bytes> FindResourceBytes(HINSTANCE instance, WORD type, WORD id);
// The resource of the instance whose bytes contain `address`, from that address to its end.
std::optional<Bytes> ResourceBytesFrom(HINSTANCE instance, const void* address);

struct MenuItem {
  WORD flags = 0;
  WORD command = 0;  // 0 for a popup
  std::u16string text;
  std::vector<MenuItem> children;  // the items of a popup
};
std::optional<std::vector<MenuItem>> ReadMenu(Bytes bytes);

struct DialogItemTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  WORD id = 0;
  WORD classAtom = 0;        // 0x0080 button, 0x0081 edit, 0x0082 static; 0 when named
  std::u16string className;  // when named
  bool titleIsOrdinal = false;
  WORD titleOrdinal = 0;  // a resource number (bitmap statics)
  std::u16string title;
  std::vector<std::uint8_t> creationData;
};
struct DialogTemplateInfo {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::u16string className;  // empty: the standard dialog class
  std::u16string title;
  WORD pointSize = 0;  // with DS_SETFONT
  std::u16string faceName;
  std::vector<DialogItemTemplate> items;
};
std::optional<DialogTemplateInfo> ReadDialogTemplate(Bytes bytes);

// The sixteen strings of one string-table block (block n holds ids (n - 1) * 16 .. n * 16 - 1).
std::optional<std::array<std::u16string, 16>> ReadStringBlock(Bytes bytes);

struct MenuBarButton {
  WORD image = 0;
  WORD command = 0;
  WORD state = 0;
  WORD style = 0;
  WORD stringId = 0;
  WORD reserved = 0;
  WORD popupIndex = 0;  // 0xFFFF: none
};
struct MenuBarDefinition {
  WORD menuId = 0;
  std::vector<MenuBarButton> buttons;
};
std::optional<MenuBarDefinition> ReadMenuBarDefinition(Bytes bytes);

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // rows top-down; 0x00RRGGBB (bitmaps), 0xAARRGGBB (icons)
};
// A DIB without its file header: 1, 4, 8 or 24 bits, uncompressed, bottom-up or top-down.
std::optional<DecodedImage> ReadDib(Bytes bytes);

struct IconGroupEntry {
  BYTE width = 0, height = 0, colorCount = 0, reserved = 0;
  WORD planes = 0, bitCount = 0;
  DWORD bytesInResource = 0;
  WORD id = 0;
};
std::optional<std::vector<IconGroupEntry>> ReadIconGroup(Bytes bytes);
// An icon image: colour rows then the AND mask; masked pixels get alpha 0.
std::optional<DecodedImage> ReadIconImage(Bytes bytes);

}  // namespace handheld
