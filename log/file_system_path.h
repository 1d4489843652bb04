// The narrow form of a wide path, as the file system takes it.
#pragma once

#include <string>
#include <string_view>

// UTF-8: the encoding the layer decodes the program's own path from (GetModuleFileNameW), so
// that a directory named in any script is found again. An unpaired surrogate becomes U+FFFD.
std::string FileSystemPath(std::u16string_view path);
