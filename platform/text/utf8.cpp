// Whole texts to and from UTF-16.
#include "handheld/utf8.h"

#include "handheld/utf16.h"

namespace handheld {
namespace {

// Converts between UTF-8 and UTF-16 one character at a time. Utf8SequenceAt decodes and checks a
// single sequence, and Utf16FromUtf8 advances by the length it reports; Utf8FromUtf16 goes the
// other way through CodePointAt and AppendUtf8. Under AsLowSurrogates a malformed byte travels as
// a lone low surrogate and is turned back into that byte; otherwise U+FFFD takes its place.
void AppendUtf16(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    out += HighSurrogateOf(cp);
    out += LowSurrogateOf(cp);
  }
}

}  // namespace

// Needs i < text.size(). The bytes E2 82 AC give 0x02, then 0x82, then 0x20AC. `least` rejects
// overlong forms: C0 80 decodes to 0, below 0x80.
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1, true};
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return {0, 1, false};
  }
  std::size_t length = 1;
  for (int k = 0; k < extra; ++k) {
    if (i + length >= text.size()) return {0, length, false};
    const auto next = static_cast<unsigned char>(text[i + length]);
    // The length leaves out the byte that broke the sequence, so the caller reads it next as a
    // possible lead.
    if ((next & 0xC0) != 0x80) return {0, length, false};
    cp = (cp << 6) | (next & 0x3F);
    ++length;
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;  // encoded, which UTF-8 forbids
  return {cp, length, cp >= least && cp <= 0x10FFFF && !surrogate};
}

std::u16string Utf16FromUtf8(std::string_view text, MalformedUtf8 rule) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Sequence d = Utf8SequenceAt(text, i);
    if (d.valid) {
      AppendUtf16(d.value, out);
      i += d.length;
    } else if (rule == MalformedUtf8::AsLowSurrogates) {
      // Moves on by one byte, not d.length, so that each bad byte gets its own escape: FF becomes
      // U+DCFF.
      out += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out += u'\uFFFD';
      i += d.length;
    }
  }
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text, MalformedUtf8 rule) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint point = CodePointAt(text, i);
    i += point.units;
    // i has already moved on, so text[i - 1] is the character's last unit.
    if (point.units == 2 || !IsSurrogate(text[i - 1])) {
      AppendUtf8(point.value, out);
    } else if (rule == MalformedUtf8::AsLowSurrogates && point.value >= 0xDC80 &&
               point.value <= 0xDCFF) {
      out += static_cast<char>(point.value - 0xDC00);  // an escaped byte is the byte itself
    } else {
      AppendUtf8(0xFFFD, out);
    }
  }
  return out;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace handheld
