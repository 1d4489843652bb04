// The log's path: beside the program file, or in the user's data directory when installed.
#include "log_path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "file_system_path.h"

#ifndef TENSCORE_INSTALLED_MARKER
// Decides where the log is written and makes its directory. ScoreLogPath looks for the install
// marker: without it the log goes beside the program, with it under the data home found from the
// environment or the password database. An empty result means that no home was found. Choosing a
// path creates nothing; MakeLogDirectory is a separate step that has to come before the log is
// opened.
#define TENSCORE_INSTALLED_MARKER "../share/tenscore/installed"
#endif

namespace {

constexpr std::string_view kInstalledMarker = TENSCORE_INSTALLED_MARKER;

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

std::string HomeOfThisUser(const char* home) {
  if (IsAbsolute(home)) return home;
  // getpwuid's record is static; its directory is copied before anything else may ask.
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && IsAbsolute(entry->pw_dir)) {
    return entry->pw_dir;
  }
  return {};
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::u16string LogPathFromProgramPath(std::u16string_view programPath,
                                      std::u16string_view logFileName) {
  const std::size_t slash = programPath.rfind(u'/');
  std::u16string path;
  if (slash != std::u16string_view::npos) path = programPath.substr(0, slash + 1);
  path += logFileName;
  return path;
}

// The marker is found relative to the program's directory: /usr/bin/prog gives
// /usr/bin/../share/tenscore/installed with the default above. A path without a slash counts as
// not installed.
bool IsInstalledProgram(const std::string& programPath) {
  const std::size_t slash = programPath.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string marker = programPath.substr(0, slash + 1) + std::string(kInstalledMarker);
  struct stat status {};
  return ::stat(marker.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string UserDataHome(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return WithoutTrailingSlashes(xdgDataHome);
  const std::string userHome = HomeOfThisUser(home);
  if (userHome.empty()) return {};
  // A home of "/" is replaced by nothing, giving /.local/share instead of //.local/share.
  return (userHome == "/" ? std::string() : WithoutTrailingSlashes(userHome)) + "/.local/share";
}

std::string InstalledLogPath(const std::string& dataHome, std::string_view logFileName) {
  std::string_view program = logFileName;
  if (program.ends_with(".txt")) program.remove_suffix(4);
  std::string path = dataHome;
  path += '/';
  path += program;
  path += '/';
  path += logFileName;
  return path;
}

bool MakeLogDirectory(const std::string& path) {
  const std::size_t last = path.rfind('/');
  if (last == std::string::npos || last == 0) return true;
  const std::string directory = path.substr(0, last);
  struct stat status {};
  if (::stat(directory.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
  // Parents come before children: for /a/b the first pass makes /a, then find returns npos, substr
  // takes the whole string and /a/b is made last. Starting at 1 skips the leading slash.
  for (std::size_t at = directory.find('/', 1);; at = directory.find('/', at + 1)) {
    const std::string part = directory.substr(0, at);
    // EEXIST is accepted because parents often exist already, and another process may make one
    // meanwhile.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  // mkdir reports EEXIST for a plain file too, so the last part is checked to be a directory.
  return ::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string ScoreLogPath(const std::string& programPath, std::u16string_view logFileName) {
  const std::string name = FileSystemPath(logFileName);
  if (!IsInstalledProgram(programPath)) {
    const std::size_t slash = programPath.rfind('/');
    return (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + name;
  }
  const std::string dataHome = UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (dataHome.empty()) return {};
  return InstalledLogPath(dataHome, name);
}
