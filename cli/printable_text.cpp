/*
 * Builds message text by scanning from left to right into a new string: Printable decides by the
 * byte at hand, copying or escaping ASCII at once and asking the UTF-8 decoder only about bytes
 * from 0x80 up.
 */
#include "printable_text.h"

#include <string>

#include "handheld/utf8.h"

namespace {

void AppendEscape(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xF]);
}

// The length of the valid UTF-8 sequence at text[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const handheld::Utf8Sequence sequence = handheld::Utf8SequenceAt(text, i);
  return sequence.valid ? sequence.length : 0;
}

}  // namespace

std::string Grouped(long long number) {
  const std::string digits = std::to_string(number);
  const std::size_t first = number < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, first);
  for (std::size_t i = first; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains: in 269270 at i = 3, three are left.
    // The test i > first keeps a comma from following the sign, as in -123456.
    if (i > first && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c == '\n') {
      out += "\\n";
      ++i;
    } else if (c == '\r') {
      out += "\\r";
      ++i;
    } else if (c == '\t') {
      out += "\\t";
      ++i;
    } else if (c < 0x80) {
      AppendEscape(out, c);
      ++i;
    } else if (const std::size_t length = SequenceLength(text, i);
               length == 0 || (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
      // Not UTF-8, or a C1 control (U+0080 to U+009F), which some terminals obey: its bytes.
      const std::size_t bytes = length == 0 ? 1 : length;
      // U+0085 becomes \xc2\x85. An invalid byte is escaped alone, so that the byte after it is
      // tried as the start of a sequence.
      for (std::size_t k = 0; k < bytes; ++k)
        AppendEscape(out, static_cast<unsigned char>(text[i + k]));
      i += bytes;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}
