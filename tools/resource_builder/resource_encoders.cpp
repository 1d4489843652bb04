/*
 * Turns plain descriptions and images into the byte layouts that Windows reads from a module's
 * resources. Each encoder fills its own ByteWriter from front to back and hands over the bytes at
 * the end, so the order of the calls is the format itself. Menus are written recursively, and the
 * bitmap and the icon image share one header writer and one rule for row length. Lengths and
 * counts are narrowed to 16 bits without a check.
 */
#include "resource_encoders.h"

#include <stdexcept>

#include "byte_writer.h"

namespace resource_builder {
namespace {

constexpr std::uint16_t kPopup = 0x0010;
constexpr std::uint16_t kEnd = 0x0080;
constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Writes a popup's children straight after it, and each level flags its own last entry. For File
// (Save, Exit) and Help (About) the flags run 0x10, 0, 0x80, 0x90, 0x80.
void EncodeMenuLevel(ByteWriter& out, const std::vector<MenuEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuEntry& entry = entries[i];
    const bool last = i + 1 == entries.size();
    const bool popup = !entry.children.empty();
    out.Word(static_cast<std::uint16_t>((popup ? kPopup : 0) | (last ? kEnd : 0)));
    // Only a command carries an id word; a popup goes from its flags directly to its text.
    if (!popup) out.Word(entry.command);
    out.Text(entry.text);
    if (popup) EncodeMenuLevel(out, entry.children);
  }
}

void WriteInfoHeader(ByteWriter& out, std::int32_t width, std::int32_t height, std::uint16_t bits,
                     std::uint32_t imageSize, std::int32_t pixelsPerMetre, std::uint32_t colours) {
  out.Dword(kInfoHeaderSize)
      .Dword(static_cast<std::uint32_t>(width))
      .Dword(static_cast<std::uint32_t>(height));
  // One plane, then the bit depth, then 0 for no compression.
  out.Word(1).Word(bits).Dword(0).Dword(imageSize);
  out.Dword(static_cast<std::uint32_t>(pixelsPerMetre))
      .Dword(static_cast<std::uint32_t>(pixelsPerMetre));
  // A colour count of 0 means the full number for the bit depth, which is 16 at 4 bits.
  out.Dword(colours).Dword(0);
}

// Rounds a row up to whole 32-bit units, as bitmaps require. A width of 64 at 24 bits is 1536 bits
// or 192 bytes; at 1 bit it is 8 bytes.
std::size_t RowStride(int width, int bits) {
  return (std::size_t(width) * bits + 31) / 32 * 4;
}

}  // namespace

Bytes EncodeMenu(const std::vector<MenuEntry>& popups) {
  ByteWriter out;
  out.Word(0).Word(0);  // classic form: version 0, no extra header
  EncodeMenuLevel(out, popups);
  return out.Take();
}

Bytes EncodeMenuBar(std::uint16_t menuId, const std::vector<MenuBarButtonSpec>& buttons) {
  ByteWriter out;
  out.Word(menuId).Word(static_cast<std::uint16_t>(buttons.size()));
  for (const MenuBarButtonSpec& b : buttons) {
    out.Word(b.image).Word(b.command).Word(b.state).Word(b.style).Word(b.stringId).Word(0);
    out.Word(b.popupIndex);
  }
  return out.Take();
}

Bytes EncodeStringBlock(const std::array<std::u16string, 16>& strings) {
  ByteWriter out;
  for (const std::u16string& text : strings) {
    // Strings here carry a length and no terminating zero, so Text does not fit. An empty string
    // still writes its zero length, which keeps the later ones in their slots.
    out.Word(static_cast<std::uint16_t>(text.size()));
    for (char16_t unit : text) out.Word(unit);
  }
  return out.Take();
}

Bytes EncodeDialog(const DialogSpec& dialog) {
  constexpr std::uint32_t kSetFont = 0x40;
  ByteWriter out;
  // The flag tells the reader that a point size and face name follow the title, so it is set
  // whenever they are written below.
  const std::uint32_t style = dialog.style | (dialog.pointSize != 0 ? kSetFont : 0);
  out.Dword(style).Dword(0).Word(static_cast<std::uint16_t>(dialog.items.size()));
  out.Word(static_cast<std::uint16_t>(dialog.x)).Word(static_cast<std::uint16_t>(dialog.y));
  out.Word(static_cast<std::uint16_t>(dialog.cx)).Word(static_cast<std::uint16_t>(dialog.cy));
  out.Word(0).Word(0).Word(0);  // no menu, the standard dialog class, an empty title
  if (dialog.pointSize != 0) out.Word(dialog.pointSize).Text(dialog.faceName);
  for (const DialogItemSpec& item : dialog.items) {
    // Each item must start on a 4-byte boundary counted from the start of the template. The
    // strings before it have varying lengths, so the padding is worked out anew for each item.
    out.AlignTo(4);
    out.Dword(item.style).Dword(0);
    out.Word(static_cast<std::uint16_t>(item.x)).Word(static_cast<std::uint16_t>(item.y));
    out.Word(static_cast<std::uint16_t>(item.cx)).Word(static_cast<std::uint16_t>(item.cy));
    out.Word(item.id);
    // The mark says that a number follows instead of a string; the title below uses it in the same
    // way.
    out.Word(kOrdinalMark).Word(item.classAtom);
    if (item.titleOrdinal) {
      out.Word(kOrdinalMark).Word(*item.titleOrdinal);
    } else {
      out.Text(item.title);
    }
    out.Word(0);  // no creation data
  }
  return out.Take();
}

Bytes EncodeDib4(const Image& image, const std::array<std::uint32_t, 16>& palette,
                 std::int32_t pixelsPerMetre) {
  const std::size_t stride = RowStride(image.width, 4);
  ByteWriter out;
  WriteInfoHeader(out, image.width, image.height, 4,
                  static_cast<std::uint32_t>(stride * image.height), pixelsPerMetre, 0);
  // Palette entries are stored blue, green, red and a zero byte: 0x0A1A33 becomes 33 1A 0A 00.
  for (std::uint32_t colour : palette) {
    out.Byte(colour & 0xFF).Byte((colour >> 8) & 0xFF).Byte((colour >> 16) & 0xFF).Byte(0);
  }
  const auto indexOf = [&palette](std::uint32_t argb) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
      // Compares without the top byte, since pixels carry alpha and palette entries do not. The
      // first match wins if a colour is listed twice.
      if ((palette[i] & 0xFFFFFF) == (argb & 0xFFFFFF)) return static_cast<std::uint8_t>(i);
    }
    throw std::runtime_error("a pixel's colour is not in the palette");
  };
  for (int y = image.height - 1; y >= 0; --y) {
    // Starts at zero, which fills the padding and lets the two nibbles be combined: indexes 5 and
    // 2 give 0x50, then 0x52.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      // The left pixel of each pair takes the high nibble.
      row[x / 2] |= static_cast<std::uint8_t>(indexOf(image.At(x, y)) << (x % 2 == 0 ? 4 : 0));
    }
    for (std::uint8_t byte : row) out.Byte(byte);
  }
  return out.Take();
}

Bytes EncodeIconImage24(const Image& image) {
  const std::size_t colourStride = RowStride(image.width, 24);
  const std::size_t maskStride = RowStride(image.width, 1);
  ByteWriter out;
  // The header gives twice the height because it covers the colour rows and the mask rows
  // together. A 64 x 64 icon states 128, with (192 + 8) * 64 = 12800 bytes of data.
  WriteInfoHeader(out, image.width, image.height * 2, 24,
                  static_cast<std::uint32_t>((colourStride + maskStride) * image.height), 0, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.At(x, y);
      // A masked pixel's colour is black, so that it leaves the screen as it was.
      const std::uint32_t c = (p >> 24) < 0x80 ? 0 : p;
      out.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF);
    }
    for (std::size_t pad = std::size_t(image.width) * 3; pad < colourStride; ++pad) out.Byte(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskStride, 0);
    for (int x = 0; x < image.width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1. The
      // threshold must equal the one in the colour loop, or a masked pixel would keep its colour.
      if ((image.At(x, y) >> 24) < 0x80) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    for (std::uint8_t byte : row) out.Byte(byte);
  }
  return out.Take();
}

Bytes EncodeIconGroup(const std::vector<IconGroupEntrySpec>& entries) {
  ByteWriter out;
  // A reserved zero, type 1 for icons, then the number of entries.
  out.Word(0).Word(1).Word(static_cast<std::uint16_t>(entries.size()));
  for (const IconGroupEntrySpec& e : entries) {
    out.Byte(e.width).Byte(e.height).Byte(0).Byte(0).Word(1).Word(e.bitCount);
    // Ends with the 16-bit id of the image resource, where an .ico file would have a 32-bit
    // offset.
    out.Dword(e.bytesInResource).Word(e.id);
  }
  return out.Take();
}

}  // namespace resource_builder
