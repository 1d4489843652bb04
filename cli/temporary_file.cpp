#include "temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

std::string TemporaryDirectory() {
  const char* const dir = std::getenv("TMPDIR");
  return dir != nullptr && dir[0] != '\0' ? std::string(dir) : std::string("/tmp");
}

std::FILE* OpenNamelessTemporaryFile(std::string* problem) {
  const std::string dir = TemporaryDirectory();
  int fd = -1;
#if defined(O_TMPFILE)
  // A file that never has a name; file systems without it (and systems that only define the
  // flag) refuse it, and the file is then made with a name that goes at once.
  fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
#endif
  if (fd < 0) {
    std::string pattern = dir + (dir.back() == '/' ? "" : "/") + "cescore-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    fd = ::mkstemp(path.data());
    if (fd >= 0) ::unlink(path.data());
  }
  std::FILE* const file = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    *problem = "cannot make a temporary file in " + dir +
               (std::getenv("TMPDIR") != nullptr ? " (TMPDIR)" : "") + ": " + std::strerror(error);
  }
  return file;
}
