// A cursor over resource bytes that reads little-endian fields. Every read is checked against
// the end of the span: a read that does not fit fails and the cursor does not move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "resources/resource_formats.h"

namespace handheld {

class ByteReader {
 public:
  explicit ByteReader(Bytes bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::optional<std::uint8_t> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return bytes_[offset_++];
  }
  std::optional<WORD> Word() {
    if (Remaining() < 2) return std::nullopt;
    const auto value = static_cast<WORD>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
  }
  std::optional<DWORD> Dword() {
    if (Remaining() < 4) return std::nullopt;
    DWORD value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + i];
    offset_ += 4;
    return value;
  }
  std::optional<short> Short() {
    const auto word = Word();
    if (!word) return std::nullopt;
    return static_cast<short>(*word);
  }
  std::optional<std::int32_t> Long() {
    const auto dword = Dword();
    if (!dword) return std::nullopt;
    return static_cast<std::int32_t>(*dword);
  }

  // UTF-16LE units up to a zero unit, which is consumed and not kept.
  std::optional<std::u16string> Text() {
    const std::size_t start = offset_;
    std::u16string text;
    while (auto unit = Word()) {
      if (*unit == 0) return text;
      text.push_back(static_cast<char16_t>(*unit));
    }
    offset_ = start;
    return std::nullopt;
  }

  std::optional<Bytes> Take(std::size_t count) {
    if (Remaining() < count) return std::nullopt;
    const Bytes taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }
  bool Skip(std::size_t count) { return Take(count).has_value(); }
  // Moves to the next multiple of `boundary`, counted from the start of the span.
  bool AlignTo(std::size_t boundary) {
    const std::size_t misalignment = offset_ % boundary;
    return misalignment == 0 || Skip(boundary - misalignment);
  }

 private:
  Bytes bytes_;
  std::size_t offset_ = 0;
};

}  // namespace handheld
