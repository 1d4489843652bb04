// GetModuleFileNameW: the real absolute path of the running program, whatever the module.
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "win_system.h"

namespace {

// UTF-8 to UTF-16; a byte that does not start a valid sequence stands for itself (Latin-1), so
// that no path is lost whatever its encoding.
std::u16string FromUtf8(const std::string& in) {
  std::u16string out;
  for (std::size_t i = 0; i < in.size();) {
    const auto b = static_cast<unsigned char>(in[i]);
    int length = b < 0x80           ? 1
                 : (b >> 5) == 0x6  ? 2
                 : (b >> 4) == 0xE  ? 3
                 : (b >> 3) == 0x1E ? 4
                                    : 0;
    char32_t cp = length == 1   ? b
                  : length == 2 ? (b & 0x1F)
                  : length == 3 ? (b & 0x0F)
                                : (b & 0x07);
    bool valid = length > 0 && i + length <= in.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(in[i + k]);
      valid = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(b);
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::u16string ProgramPath() {
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath("/proc/self/exe", nullptr),
                                                       &std::free);
  return resolved ? FromUtf8(resolved.get()) : std::u16string();
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE /*module*/, LPWSTR filename, DWORD nSize) {
  if (filename == nullptr || nSize == 0) return 0;
  const std::u16string path = ProgramPath();
  const std::size_t n = path.size() < nSize ? path.size() : nSize - 1;
  path.copy(filename, n);
  filename[n] = 0;
  return n < path.size() ? nSize : static_cast<DWORD>(n);
}
