// Wide paths in UTF-8 for open().
#include "file_system_path.h"

#include "handheld/utf8.h"

std::string FileSystemPath(std::u16string_view path) {
  return handheld::Utf8FromUtf16(path, handheld::MalformedUtf8::AsLowSurrogates);
}
