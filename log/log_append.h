// Appending one block to the log so that it is either whole on the disk or absent.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// The system calls that can fail mid-append, replaceable so that tests can make a write come
// up short and the benchmark can leave out the flush to disk.
struct LogFileIo {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
};

extern const LogFileIo kSystemLogFileIo;

// Opens (creating it with mode 0644) and exclusively locks the log at `path`, then asks
// `makeBlock` for the bytes, appends them in one write and flushes them to the disk. A failed
// or short write, or a failed flush, truncates the log back to its length before. The log is
// never read. True when the block was kept.
bool AppendToLog(const std::string& path, const std::function<std::string()>& makeBlock,
                 const LogFileIo& io = kSystemLogFileIo);
