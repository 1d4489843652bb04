// Windows-1252, the ANSI code page of US English devices, in both directions by direct
// tables. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same number, as the platform's table maps them both ways,
// so every byte is a character and reads back as itself.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace handheld {

namespace windows_1252_detail {
// The characters of the bytes 0x80 to 0x9F; below and above them a byte is its own character.
inline constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace windows_1252_detail

// The character that byte b stands for.
constexpr char16_t CharacterOfWindows1252(unsigned char b) {
  return b >= 0x80 && b <= 0x9F ? windows_1252_detail::kHighControlRange[b - 0x80] : b;
}

// The byte for character c, or -1 when the code page lacks it.
int Windows1252ByteOf(char16_t c);

// Whole texts. A character the code page lacks (a surrogate pair is one character, a lone
// surrogate one too) becomes `missing`.
std::string Windows1252FromUtf16(std::u16string_view text, char missing = '?');
std::string Utf8FromWindows1252(std::string_view bytes);

}  // namespace handheld
