// Where the log lies: beside the running program file, or, for an installed program, in the
// user's data directory.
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

// True when the program file at `programPath` was put in place by the install step: the file
// the install writes beside the programs' shared data (kInstalledMarker, relative to the
// program's directory) is there. A program in a build tree, or copied anywhere by hand, has
// none.
bool IsInstalledProgram(const std::string& programPath);

// The user's data directory: $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share of $HOME, or of the user's home in the password database when $HOME is unset
// or not absolute. Empty when there is no home at all.
std::string UserDataHome(const char* xdgDataHome, const char* home);

// The log of an installed program: <data home>/<log name without ".txt">/<log name>, e.g.
// ~/.local/share/pentathlon-metric/pentathlon-metric.txt.
std::string InstalledLogPath(const std::string& dataHome, std::string_view logFileName);

// Creates the directories of `path` that are missing, each 0700 (the data home's own mode),
// so that a first save can create its log. True when the log's directory exists afterwards.
bool MakeLogDirectory(const std::string& path);

// The log of the program file at `programPath` (in UTF-8, as the file system takes it), with
// the environment's data home for an installed program.
std::string ScoreLogPath(const std::string& programPath, std::u16string_view logFileName);
