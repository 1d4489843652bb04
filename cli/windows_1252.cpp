#include "windows_1252.h"

#include <array>

#include "win_text.h"

namespace {

std::string Utf8OfCharacter(char16_t c) {
  const char16_t wide[2] = {c, 0};
  char bytes[8] = {};
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, wide, -1, bytes, sizeof bytes, nullptr, nullptr);
  return written > 1 ? std::string(bytes, static_cast<std::size_t>(written - 1)) : std::string();
}

// The UTF-8 of every byte, learnt from the platform's own conversion into the code page so
// that reading and writing the log never disagree.
std::array<std::string, 256> MakeUtf8OfBytes() {
  std::array<std::string, 256> table;
  for (int c = 0xFFFF; c >= 1; --c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const char16_t wide[2] = {static_cast<char16_t>(c), 0};
    char narrow[4] = {};
    BOOL usedDefault = FALSE;
    const int written =
        WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof narrow, nullptr, &usedDefault);
    if (written != 2 || usedDefault) continue;
    table[static_cast<unsigned char>(narrow[0])] = Utf8OfCharacter(static_cast<char16_t>(c));
  }
  return table;
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view bytes) {
  static const std::array<std::string, 256> kUtf8OfBytes = MakeUtf8OfBytes();
  std::string text;
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      text.push_back(byte);
    } else {
      text += kUtf8OfBytes[b];
    }
  }
  return text;
}

std::string Windows1252FromWide(const char16_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return std::string();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}
