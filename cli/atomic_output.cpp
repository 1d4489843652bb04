/*
 * Replaces a file in one step by way of a temporary one. Open creates that file and its stream,
 * Commit flushes, syncs and closes the stream before the rename, and Abandon closes and unlinks
 * what is left. Commit needs a successful Open. temporary_ is cleared after the rename or removal,
 * so a later Abandon, as from the destructor, does nothing.
 */
#include "atomic_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The permissions a new file gets: read and write for all, less the process's mask.
mode_t NewFileMode() {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

bool AtomicOutput::Open(const std::string& path, std::string* problem) {
  path_ = path;
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string pattern = dir + "." + name + ".cescore-XXXXXX";
  std::vector<char> chars(pattern.begin(), pattern.end());
  chars.push_back('\0');
  const int fd = ::mkstemp(chars.data());
  if (fd < 0) {
    *problem = path + ": cannot be written: " + std::strerror(errno);
    return false;
  }
  temporary_ = chars.data();
  struct stat existing {};
  // mkstemp makes the file 0600, so the final permissions are set here.
  const mode_t mode =
      ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  ::fchmod(fd, mode);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    *problem = path + ": cannot be written: " + std::strerror(errno);
    ::close(fd);
    Abandon();
    return false;
  }
  return true;
}

bool AtomicOutput::Commit(std::string* problem) {
  std::FILE* const file = file_;
  file_ = nullptr;
  bool written = std::fflush(file) == 0 && !std::ferror(file);
  written = written && ::fsync(::fileno(file)) == 0;
  int error = errno;
  // An earlier error is kept: fclose's counts only when all went well before.
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    *problem = path_ + ": cannot be written: " + std::strerror(error != 0 ? error : EIO);
    Abandon();
    return false;
  }
  temporary_.clear();
  return true;
}

void AtomicOutput::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}
