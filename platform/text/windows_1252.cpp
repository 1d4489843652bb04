// Windows-1252 by direct tables: the bytes of the characters below U+0100, and the bytes of
// the few beyond it, on the four pages of 256 characters where they lie.
#include "handheld/windows_1252.h"

#include <cstdint>

#include "handheld/utf16.h"
#include "handheld/utf8.h"

namespace handheld {
namespace {

using windows_1252_detail::kHighControlRange;

// The pages (c >> 8) beyond the first that hold characters of the code page.
constexpr std::array<unsigned, 4> kPages = {0x01, 0x02, 0x20, 0x21};

constexpr int PageSlot(unsigned page) {
  for (std::size_t slot = 0; slot < kPages.size(); ++slot) {
    if (kPages[slot] == page) return static_cast<int>(slot);
  }
  return -1;
}

struct ByteTables {
  // The byte of each character below U+0100, -1 for U+0080 to U+009F but the five undefined
  // bytes' own.
  std::array<std::int16_t, 256> first{};
  // The byte of each character of kPages, 0 for one the code page lacks (no such character
  // is the byte 0).
  std::array<std::array<unsigned char, 256>, kPages.size()> pages{};
};

constexpr ByteTables MakeByteTables() {
  ByteTables tables;
  for (int c = 0; c < 256; ++c) tables.first[c] = static_cast<std::int16_t>(c);
  for (int c = 0x80; c <= 0x9F; ++c) tables.first[c] = -1;
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    const char16_t c = kHighControlRange[i];
    const auto byte = static_cast<unsigned char>(0x80 + i);
    if (c < 0x100) {
      tables.first[c] = byte;
    } else {
      tables.pages[PageSlot(c >> 8)][c & 0xFF] = byte;
    }
  }
  return tables;
}

constexpr ByteTables kBytes = MakeByteTables();

}  // namespace

int Windows1252ByteOf(char16_t c) {
  if (c < 0x100) return kBytes.first[c];
  const int slot = PageSlot(c >> 8);
  if (slot < 0) return -1;
  const unsigned char byte = kBytes.pages[static_cast<std::size_t>(slot)][c & 0xFF];
  return byte != 0 ? byte : -1;
}

std::string Windows1252FromUtf16(std::u16string_view text, char missing) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); i += CodePointAt(text, i).units) {
    const int byte = Windows1252ByteOf(text[i]);
    out += byte >= 0 ? static_cast<char>(byte) : missing;
  }
  return out;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes)
    AppendUtf8(CharacterOfWindows1252(static_cast<unsigned char>(byte)), out);
  return out;
}

}  // namespace handheld
