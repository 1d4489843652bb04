// WideCharToMultiByte for the ANSI code page of US English devices, Windows-1252, and for
// UTF-8.
#include <array>
#include <string>

#include "win_text.h"

namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they stand for. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of
// the same number, as the platform's table maps them both ways.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a character, or -1 when the code page lacks it.
int ToWindows1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The bytes of the character at text[i] (a surrogate pair counts as one, and *i moves past
// it) in the code page; false when the code page lacks it.
bool EncodeWindows1252(const WCHAR* text, std::size_t length, std::size_t* i, std::string* bytes) {
  const int byte = ToWindows1252(text[*i]);
  if (byte >= 0) {
    bytes->push_back(static_cast<char>(byte));
    return true;
  }
  if (IsHighSurrogate(text[*i]) && *i + 1 < length && IsLowSurrogate(text[*i + 1])) ++*i;
  return false;
}

// UTF-8, the encoding of the host's file names; an unpaired surrogate becomes U+FFFD.
bool EncodeUtf8(const WCHAR* text, std::size_t length, std::size_t* i, std::string* bytes) {
  char32_t c = text[*i];
  if (IsHighSurrogate(text[*i]) && *i + 1 < length && IsLowSurrogate(text[*i + 1])) {
    c = 0x10000 + ((c - 0xD800) << 10) + (text[*i + 1] - 0xDC00);
    ++*i;
  } else if (IsHighSurrogate(text[*i]) || IsLowSurrogate(text[*i])) {
    c = 0xFFFD;
  }
  if (c < 0x80) {
    bytes->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    bytes->push_back(static_cast<char>(0xC0 | (c >> 6)));
    bytes->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    bytes->push_back(static_cast<char>(0xE0 | (c >> 12)));
    bytes->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    bytes->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    bytes->push_back(static_cast<char>(0xF0 | (c >> 18)));
    bytes->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    bytes->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    bytes->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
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
