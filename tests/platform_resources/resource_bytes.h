// Resource bytes written field by field for the tests, and the resources of the platform's
// sizes that the programs carry (menu, dialog template, string block, menu-bar definition).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/resource_formats.h"

namespace resource_bytes {

class Writer {
 public:
  Writer& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  Writer& Word(std::uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
  Writer& Dword(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
  Writer& Text(std::u16string_view text) {  // zero-terminated
    for (char16_t unit : text) Word(unit);
    return Word(0);
  }
  Writer& AlignTo(std::size_t boundary) {
    while (bytes_.size() % boundary != 0) Byte(0);
    return *this;
  }
  Writer& Append(const std::vector<std::uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// File: Save 40003, Exit 40004; Help: About 40005.
inline std::vector<std::uint8_t> ProgramMenu() {
  Writer w;
  w.Word(0).Word(0);
  w.Word(0x10).Text(u"File");
  w.Word(0x00).Word(40003).Text(u"Save");
  w.Word(0x80).Word(40004).Text(u"Exit");
  w.Word(0x90).Text(u"Help");
  w.Word(0x80).Word(40005).Text(u"About");
  return w.Bytes();
}

// The About box: an OK button and a bitmap static showing resource 102.
inline std::vector<std::uint8_t> AboutTemplate() {
  Writer w;
  w.Dword(0x80000A40).Dword(0).Word(2).Word(0).Word(0).Word(160).Word(183);
  w.Word(0).Word(0).Word(0);  // no menu, the standard class, an empty title
  w.Word(8).Text(u"Arial");
  w.AlignTo(4);
  w.Dword(0x50010000).Dword(0).Word(93).Word(154).Word(27).Word(13).Word(1);
  w.Word(0xFFFF).Word(0x0080).Text(u"OK").Word(0);
  w.AlignTo(4);
  w.Dword(0x5000000E).Dword(0).Word(0).Word(0).Word(160).Word(183).Word(0xFFFF);
  w.Word(0xFFFF).Word(0x0082).Word(0xFFFF).Word(102).Word(0);
  return w.Bytes();
}

// Block 2502: strings 40016..40031, of which 40025 "File" and 40026 "Help".
inline std::vector<std::uint8_t> MenuBarStrings() {
  Writer w;
  for (int entry = 0; entry < 16; ++entry) {
    if (entry == 9 || entry == 10) {
      w.Word(4);
      for (char16_t unit : std::u16string_view(entry == 9 ? u"File" : u"Help")) w.Word(unit);
    } else {
      w.Word(0);
    }
  }
  return w.Bytes();
}

inline std::vector<std::uint8_t> MenuBarDefinition() {
  Writer w;
  w.Word(103).Word(2);
  w.Word(0xFFFE).Word(40001).Word(4).Word(0x18).Word(40025).Word(0).Word(0);
  w.Word(0xFFFE).Word(40002).Word(4).Word(0x18).Word(40026).Word(0).Word(1);
  return w.Bytes();
}

// A 40-byte info header.
inline Writer InfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                         std::uint32_t colorsUsed = 0, std::uint32_t compression = 0,
                         std::uint16_t planes = 1) {
  Writer writer;
  writer.Dword(40)
      .Dword(static_cast<std::uint32_t>(width))
      .Dword(static_cast<std::uint32_t>(height));
  writer.Word(planes).Word(bitCount).Dword(compression).Dword(0).Dword(2835).Dword(2835);
  writer.Dword(colorsUsed).Dword(0);
  return writer;
}

// Palette entry i is PaletteColour(i), stored blue, green, red, reserved.
constexpr std::uint32_t PaletteColour(int i) {
  const auto channel = [](int v) { return static_cast<std::uint32_t>(v & 0xFF); };
  return (channel(i * 16) << 16) | (channel(255 - i * 7) << 8) | channel(i);
}
inline Writer& AppendPalette(Writer& writer, int entries) {
  for (int i = 0; i < entries; ++i) {
    const std::uint32_t c = PaletteColour(i);
    writer.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF).Byte(0);
  }
  return writer;
}

inline handheld::Bytes View(const std::vector<std::uint8_t>& bytes) {
  return handheld::Bytes(bytes.data(), bytes.size());
}

}  // namespace resource_bytes
