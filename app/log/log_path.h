// Where the log lies: beside the running program file.
#pragma once

#include <string>
#include <string_view>

#include "windows.h"

// The whole path of the instance's program file, however long.
std::u16string ProgramFilePath(HINSTANCE instance);

// The program's directory (the part up to and including the last '/') followed by the log's
// file name; the bare file name when the program path has no directory.
std::u16string LogPathFromProgramPath(std::u16string_view programPath,
                                      std::u16string_view logFileName);
