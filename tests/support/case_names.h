// Short, printable forms of texts for the names of parameterized test cases: the names show in
// test listings and in every line of the test command's output.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <type_traits>

namespace case_names {

// Texts longer than this are shown by their length and their end.
inline constexpr std::size_t kLongText = 12;

// Writes one character: printable ASCII as it is ('"' and '\' escaped), anything else as a
// hexadecimal escape of its code.
inline void PrintCharacter(unsigned code, bool wide, std::ostream& out) {
  if (code >= 0x20 && code < 0x7F) {
    if (code == '"' || code == '\\') out << '\\';
    out << static_cast<char>(code);
    return;
  }
  char escape[8];
  std::snprintf(escape, sizeof escape, wide ? "\\u%04X" : "\\x%02X", code);
  out << escape;
}

// Writes a text in quotes; a long one as its length and its last four characters, e.g.
// 300:"...  12".
template <typename Char>
void PrintText(std::basic_string_view<Char> text, std::ostream& out) {
  constexpr bool wide = sizeof(Char) > 1;
  if (text.size() > kLongText) {
    out << text.size() << ":\"...";
    text.remove_prefix(text.size() - 4);
  } else {
    out << '"';
  }
  for (Char c : text) PrintCharacter(static_cast<std::make_unsigned_t<Char>>(c), wide, out);
  out << '"';
}

inline void PrintText(std::u16string_view text, std::ostream& out) {
  PrintText<char16_t>(text, out);
}
inline void PrintBytes(std::string_view bytes, std::ostream& out) {
  PrintText<char>(bytes, out);
}

}  // namespace case_names
