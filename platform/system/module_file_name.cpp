// GetModuleFileNameW: the real absolute path of the running program, whatever the module.
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "handheld/utf8.h"
#include "win_system.h"

namespace {

std::u16string ProgramPath() {
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath("/proc/self/exe", nullptr),
                                                       &std::free);
  // A byte of the path that is not UTF-8 is kept as an escape that encoding the path turns
  // back into that byte, so that the path reaches the file system as it came, whatever its
  // encoding.
  return resolved
             ? handheld::Utf16FromUtf8(resolved.get(), handheld::MalformedUtf8::AsLowSurrogates)
             : std::u16string();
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
