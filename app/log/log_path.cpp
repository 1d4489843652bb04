// The log's path beside the program file.
#include "log_path.h"

std::u16string LogPathFromProgramPath(std::u16string_view programPath,
                                      std::u16string_view logFileName) {
  const std::size_t slash = programPath.rfind(u'/');
  std::u16string path;
  if (slash != std::u16string_view::npos) path = programPath.substr(0, slash + 1);
  path += logFileName;
  return path;
}
