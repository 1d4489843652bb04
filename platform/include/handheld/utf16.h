// UTF-16 code units: the surrogates that pair into characters beyond 16 bits.
#pragma once

#include <cstddef>
#include <string_view>

namespace handheld {

constexpr bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// The character that starts at text[i] and the code units it takes: a surrogate pair is one
// character of two units; a surrogate without its partner is itself, one unit.
struct CodePoint {
  char32_t value;
  std::size_t units;
};
constexpr CodePoint CodePointAt(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    return {0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00u), 2};
  }
  return {c, 1};
}

// The code units of a character beyond 16 bits (0x10000 to 0x10FFFF).
constexpr char16_t HighSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

}  // namespace handheld
