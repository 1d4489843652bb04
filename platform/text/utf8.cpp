// Whole texts to and from UTF-16.
#include "handheld/utf8.h"

#include "win_text.h"

namespace handheld {
namespace {

struct Decoded {
  char32_t cp;
  std::size_t length;  // bytes read
  bool valid;
};

// Decodes the sequence that starts at text[i]. A malformed one reads its lead byte and the
// continuation bytes that fit it, up to the first that does not.
Decoded DecodeUtf8(std::string_view text, std::size_t i) {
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
    if ((next & 0xC0) != 0x80) return {0, length, false};
    cp = (cp << 6) | (next & 0x3F);
    ++length;
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return {cp, length, cp >= least && cp <= 0x10FFFF && !surrogate};
}

void AppendUtf16(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  }
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text, MalformedUtf8 rule) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Decoded d = DecodeUtf8(text, i);
    if (d.valid) {
      AppendUtf16(d.cp, out);
      i += d.length;
    } else if (rule == MalformedUtf8::AsLowSurrogates) {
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
  if (rule != MalformedUtf8::AsLowSurrogates) return NarrowText(text, CP_UTF8);
  // The runs between escaped bytes are encoded as usual; an escaped byte is the byte itself.
  // (A high surrogate right before one is unpaired: the two never form a pair here.)
  std::string out;
  std::size_t run = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool escaped = i < text.size() && text[i] >= 0xDC80 && text[i] <= 0xDCFF &&
                         (i == 0 || text[i - 1] < 0xD800 || text[i - 1] > 0xDBFF);
    if (i < text.size() && !escaped) continue;
    out += NarrowText(text.substr(run, i - run), CP_UTF8);
    if (escaped) out += static_cast<char>(text[i] - 0xDC00);
    run = i + 1;
  }
  return out;
}

std::string NarrowText(std::u16string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size =
      WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace handheld
