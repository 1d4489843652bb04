// Whole numbers written into narrow text, as printf's "%d", "%2d" and "%02d" write them.
//
// The texts of a row are short, and are written straight into the string's own buffer: a
// string made with room for the longest text, written through a pointer, then cut to what was
// written (the pointer's end). A text built in a buffer of its own and copied costs a call of
// memcpy, which reads back the bytes just stored one by one: as long as the rest of the row.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>

namespace scoring_detail {

// What a string holds without the heap.
inline constexpr std::size_t kShortTextRoom = 15;

// Writes n in decimal at out, at least `width` characters: padded on the left with blanks, or
// with zeros after the sign when `pad` is '0'. Returns the end.
inline char* WriteNumber(char* out, long long n, int width = 0, char pad = ' ') {
  const bool negative = n < 0;
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  int digits = 1;
  for (unsigned long long rest = magnitude; rest >= 10; rest /= 10) ++digits;
  const int length = digits + (negative ? 1 : 0);
  if (negative && pad == '0') *out++ = '-';
  for (int padding = width - length; padding > 0; --padding) *out++ = pad;
  if (negative && pad != '0') *out++ = '-';
  return std::to_chars(out, out + digits, magnitude).ptr;
}

// Writes the characters of a terminated text at out. Returns the end.
inline char* WriteText(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

// Cuts `text`, written up to `end`, to what was written.
inline void EndText(std::string& text, const char* end) {
  text.resize(static_cast<std::size_t>(end - text.data()));
}

}  // namespace scoring_detail
