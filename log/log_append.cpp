// One locked, single-write, flushed append to the log, undone when any step of it fails.
#include "log_append.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

const LogFileIo kSystemLogFileIo{::write, ::fsync};

namespace {

// Holds the open log; closing it also releases the lock.
class LogFile {
 public:
  explicit LogFile(const std::string& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {}
  ~LogFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  int fd() const { return fd_; }

  // A close can be the first to report a failed write (network file systems do so).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool LockExclusively(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// True when all of `data` went out in one write. An interrupted write that wrote nothing is
// tried again; anything short is a failure.
bool WriteWhole(const LogFileIo& io, int fd, const std::string& data) {
  for (;;) {
    const ssize_t written = io.write(fd, data.data(), data.size());
    if (written >= 0) return static_cast<std::size_t>(written) == data.size();
    if (errno != EINTR) return false;
  }
}

// Special files (a pipe, /dev/null) cannot be synchronised; what was written to them stands.
bool FlushToDisk(const LogFileIo& io, int fd) {
  if (io.fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

}  // namespace

bool AppendToLog(const std::string& path, const std::function<std::string()>& makeBlock,
                 const LogFileIo& io) {
  LogFile log(path);
  if (log.fd() < 0) return false;
  if (!LockExclusively(log.fd())) return false;
  // Taken under the lock: no other saver can append between here and the write.
  struct stat before {};
  if (::fstat(log.fd(), &before) != 0) return false;
  const std::string block = makeBlock();
  if (!WriteWhole(io, log.fd(), block) || !FlushToDisk(io, log.fd())) {
    // A regular file goes back to its old length; a device such as /dev/full refuses, and
    // then nothing of the block is in it anyway.
    if (S_ISREG(before.st_mode) && ::ftruncate(log.fd(), before.st_size) == 0) {
      io.fsync(log.fd());
    }
    return false;
  }
  return log.Close();
}
