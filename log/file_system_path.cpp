// Wide paths in UTF-8 for open().
#include "file_system_path.h"

#include "win_text.h"

std::string FileSystemPath(std::u16string_view path) {
  if (path.empty()) return {};
  const std::u16string wide(path);
  const int length = static_cast<int>(wide.size());
  // The first call only measures: given an explicit length, it counts no terminator, so the string
  // sized from it holds exactly the converted bytes.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}
