// UTF-8, the text of the host (its command line, its window titles and typed text), to and
// from the layer's UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace handheld {

// UTF-8 into UTF-16 units; a malformed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
// UTF-16 into UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace handheld
