// Appending one block to the log so that it is either whole on the disk or absent.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

// Reserves `length` bytes of disk space from `offset` on without changing the file's size
// (fallocate with FALLOC_FL_KEEP_SIZE). 0, or -1 with errno set.
int ReserveLogSpace(int fd, off_t offset, off_t length);

// The system calls that can fail mid-append, replaceable so that tests can make a write come
// up short and the benchmark can leave out the flush to disk.
struct LogFileIo {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd) = ::close;
  int (*reserve)(int fd, off_t offset, off_t length) = ReserveLogSpace;
};

extern const LogFileIo kSystemLogFileIo;

// How long a save waits while another process holds the log's lock.
inline constexpr std::chrono::milliseconds kLogLockWait{3000};

// Opens (creating it with mode 0644) and exclusively locks the log at `path`, then asks
// `makeBlock` for the bytes, reserves their room on the disk, appends them in one write and
// flushes them to the disk. Anything but a regular file in the log's place is refused, a lock
// held elsewhere for longer than `lockWait` fails the save, and a failed reservation fails it
// before anything is written (a file system that cannot reserve is written without). A failed
// or short write, or a failed flush, truncates the log back to its length before. The log is
// never read, and a write cannot end the program with SIGPIPE. True when the block was kept.
bool AppendToLog(const std::string& path, const std::function<std::string()>& makeBlock,
                 const LogFileIo& io = kSystemLogFileIo,
                 std::chrono::milliseconds lockWait = kLogLockWait);
