// One locked, single-write, flushed append to the log, undone when any step of it fails.
#include "log_append.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

int ReserveLogSpace(int fd, off_t offset, off_t length) {
  return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
}

namespace {

// Holds the open log; closing it also releases the lock. Opening never waits: a FIFO without
// a reader fails at once instead of blocking until one comes.
class LogFile {
 public:
  LogFile(const std::string& path, const LogFileIo& io)
      : io_(io),
        fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                   0644)) {}
  ~LogFile() {
    if (fd_ >= 0) io_.close(fd_);
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  int fd() const { return fd_; }

 private:
  const LogFileIo& io_;
  int fd_;
};

// Takes the exclusive lock, trying again every millisecond while another process holds it, for
// at most `wait`. (Frequent tries keep a saver from missing the short moments between the
// saves of a busy other one.)
bool LockExclusively(int fd, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
}

enum class Reservation { Made, Unsupported, Failed };

// Reserves the block's room past the end of the log, so that the write cannot come up short
// for want of space. A file system without reservations says so, and is written without.
Reservation Reserve(const LogFileIo& io, int fd, off_t end, std::size_t size) {
  if (size == 0) return Reservation::Made;
  for (;;) {
    if (io.reserve(fd, end, static_cast<off_t>(size)) == 0) return Reservation::Made;
    if (errno == EINTR) continue;
    if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
      return Reservation::Unsupported;
    }
    return Reservation::Failed;
  }
}

// Keeps SIGPIPE from ending the program while it is alive: the signal is blocked for the
// calling thread, and one that a write raised meanwhile (the write then fails with EPIPE) is
// taken off again before the thread's own mask comes back. A thread that blocks SIGPIPE itself
// keeps what it gets.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeHeld() {
    if (raised_ && sigismember(&previous_, SIGPIPE) == 0) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  void WriteFailedWithEpipe() { raised_ = true; }

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool raised_ = false;
};

// True when all of `data` went out in one write. An interrupted write that wrote nothing is
// tried again; anything short is a failure.
bool WriteWhole(const LogFileIo& io, int fd, const std::string& data) {
  SigpipeHeld held;
  for (;;) {
    const ssize_t written = io.write(fd, data.data(), data.size());
    if (written >= 0) return static_cast<std::size_t>(written) == data.size();
    if (errno == EPIPE) held.WriteFailedWithEpipe();
    if (errno != EINTR) return false;
  }
}

// A file system that cannot synchronise says so; what was written there stands.
bool FlushToDisk(const LogFileIo& io, int fd) {
  if (io.fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

}  // namespace

bool AppendToLog(const std::string& path, const std::function<std::string()>& makeBlock,
                 const LogFileIo& io, std::chrono::milliseconds lockWait) {
  LogFile log(path, io);
  if (log.fd() < 0) return false;
  if (!LockExclusively(log.fd(), lockWait)) return false;
  // Taken under the lock: no other saver can append between here and the write. A FIFO, a
  // device or a socket in the log's place is no log.
  struct stat before {};
  if (::fstat(log.fd(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
  const std::string block = makeBlock();
  const Reservation reservation = Reserve(io, log.fd(), before.st_size, block.size());
  if (reservation == Reservation::Failed || !WriteWhole(io, log.fd(), block) ||
      !FlushToDisk(io, log.fd())) {
    // Back to the old length, which also gives back any room reserved past it.
    if (::ftruncate(log.fd(), before.st_size) == 0) io.fsync(log.fd());
    return false;
  }
  // The block is written and on the disk: a close that reports an error now cannot take it
  // back, and saying "Could not save" would only make the user save it twice.
  return true;
}
