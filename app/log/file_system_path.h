// The narrow form of a wide path, as the file system takes it.
#pragma once

#include <string>
#include <string_view>

// UTF-8, as the layer decodes the program's own path (GetModuleFileNameW): the bytes of a name
// that is not UTF-8, kept there as U+DC80 to U+DCFF, become those bytes again, so that the
// program's directory is found whatever its name. Any other unpaired surrogate becomes U+FFFD.
std::string FileSystemPath(std::u16string_view path);
