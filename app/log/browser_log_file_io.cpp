// The log's file calls in the browser. The browser's files vanish with the page, so a write to
// the log appends its bytes to the log's record in the site's persistent storage (the page's
// appendToLog, web/handheld.js), in one transaction: the bytes are stored whole, durably, or
// not at all, and appends from two pages cannot interleave. The flush then has nothing left
// to do.
#include <emscripten.h>
#include <unistd.h>

#include <cerrno>

#include "log_append.h"

// The record is named by the log file's name.
EM_ASYNC_JS(int, handheld_append_to_log, (int fd, const void* data, int size), {
  const path = FS.getStream(fd).path;
  const name = path.substring(path.lastIndexOf('/') + 1);
  return (await Module.handheld.appendToLog(name, HEAPU8.slice(data, data + size))) ? 1 : 0;
});

namespace {

ssize_t AppendToStoredLog(int fd, const void* data, std::size_t size) {
  if (size > 0x7FFFFFFF) {
    errno = EFBIG;
    return -1;
  }
  if (handheld_append_to_log(fd, data, static_cast<int>(size)) == 0) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(size);
}

int Stored(int /*fd*/) {
  return 0;
}

// The storage takes a record whole or not at all; there is no room to reserve.
int NothingToReserve(int /*fd*/, off_t /*offset*/, off_t /*length*/) {
  errno = EOPNOTSUPP;
  return -1;
}

}  // namespace

const LogFileIo kSystemLogFileIo{AppendToStoredLog, Stored, ::close, NothingToReserve};
