// WideCharToMultiByte for the ANSI code page of US English devices, Windows-1252, and for
// UTF-8.
#include <string>
#include <string_view>

#include "handheld/utf16.h"
#include "handheld/utf8.h"
#include "handheld/windows_1252.h"
#include "win_text.h"

namespace {

using handheld::CodePointAt;

// The bytes of the character at text[i] (a surrogate pair counts as one, and *i moves past
// it) in the code page; false when the code page lacks it.
bool EncodeWindows1252(const WCHAR* text, std::size_t length, std::size_t* i, std::string* bytes) {
  const int byte = handheld::Windows1252ByteOf(text[*i]);
  if (byte >= 0) {
    bytes->push_back(static_cast<char>(byte));
    return true;
  }
  *i += CodePointAt(std::u16string_view(text, length), *i).units - 1;
  return false;
}

// UTF-8, the encoding of the host's file names; an unpaired surrogate becomes U+FFFD.
bool EncodeUtf8(const WCHAR* text, std::size_t length, std::size_t* i, std::string* bytes) {
  const handheld::CodePoint point = CodePointAt(std::u16string_view(text, length), *i);
  *i += point.units - 1;
  const bool lone = point.units == 1 && handheld::IsSurrogate(text[*i]);
  handheld::AppendUtf8(lone ? 0xFFFD : point.value, *bytes);
  return true;
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  if (lpWideCharStr == nullptr || cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr) ||
      cchWideChar == 0 || cchWideChar < -1 || (codePage != CP_ACP && codePage != CP_UTF8)) {
    return 0;
  }
  const auto encode = codePage == CP_UTF8 ? EncodeUtf8 : EncodeWindows1252;
  const std::size_t length =
      cchWideChar == -1 ? wcslen(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
  const char defaultChar = lpDefaultChar ? lpDefaultChar[0] : '?';
  if (lpUsedDefaultChar) *lpUsedDefaultChar = FALSE;
  int written = 0;
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) {
    bytes.clear();
    if (!encode(lpWideCharStr, length, &i, &bytes)) {
      bytes.push_back(defaultChar);
      if (lpUsedDefaultChar) *lpUsedDefaultChar = TRUE;
    }
    if (cbMultiByte == 0) {
      written += static_cast<int>(bytes.size());
      continue;
    }
    // A character that does not fit whole makes the buffer too small.
    if (cbMultiByte - written < static_cast<int>(bytes.size())) return 0;
    for (char b : bytes) lpMultiByteStr[written++] = b;
  }
  return written;
}
