// Whole texts between the layer's UTF-16 and UTF-8, the host's encoding (its command line,
// window titles, typed text and file paths). The ANSI code page is in windows_1252.h.
#pragma once

#include <string>
#include <string_view>

namespace handheld {

// What becomes of bytes that are not well-formed UTF-8 (a byte that starts nothing, a sequence
// cut short, an overlong form, an encoded surrogate, a value above U+10FFFF).
enum class MalformedUtf8 {
  // The malformed sequence becomes one U+FFFD: text to be read by a user.
  Replace,
  // Each of its bytes b becomes the lone low surrogate U+DC00 + b (U+DC80 to U+DCFF), which no
  // well-formed text holds, and which Utf8FromUtf16 under the same rule turns back into b: a
  // file path of any bytes comes back byte for byte.
  AsLowSurrogates,
};

// The UTF-8 sequence that starts at text[i] (i < text.size()): its character and its bytes.
// A malformed one is not valid and takes its lead byte and the continuation bytes that fit it,
// up to the first that does not.
struct Utf8Sequence {
  char32_t value;
  std::size_t length;
  bool valid;
};
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t i);

std::u16string Utf16FromUtf8(std::string_view text, MalformedUtf8 rule = MalformedUtf8::Replace);
// UTF-16 into UTF-8. An unpaired surrogate becomes U+FFFD, except under AsLowSurrogates, where
// U+DC80 to U+DCFF become the bytes 0x80 to 0xFF again.
std::string Utf8FromUtf16(std::u16string_view text, MalformedUtf8 rule = MalformedUtf8::Replace);
// The UTF-8 bytes of one character (at most U+10FFFF), appended.
void AppendUtf8(char32_t c, std::string& out);

}  // namespace handheld
