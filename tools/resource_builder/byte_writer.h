// Little-endian fields appended to a growing byte vector, as the resource formats store them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace resource_builder {

class ByteWriter {
 public:
  ByteWriter& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  ByteWriter& Word(std::uint16_t value) {
    return Byte(static_cast<std::uint8_t>(value & 0xFF))
        .Byte(static_cast<std::uint8_t>(value >> 8));
  }
  ByteWriter& Dword(std::uint32_t value) {
    return Word(static_cast<std::uint16_t>(value & 0xFFFF))
        .Word(static_cast<std::uint16_t>(value >> 16));
  }
  // UTF-16LE units and a terminating zero unit.
  ByteWriter& Text(std::u16string_view text) {
    for (char16_t unit : text) Word(unit);
    return Word(0);
  }
  ByteWriter& AlignTo(std::size_t boundary) {
    while (bytes_.size() % boundary != 0) Byte(0);
    return *this;
  }

  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace resource_builder
