// Appending a block: the file is created by the first save and only ever grows by whole
// blocks; every failure is reported and leaves no part of the block behind.
#include "app/log/log_append.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "temp_dir.h"

namespace {

const std::string kBlock = "\"05/21/2006/\",\"100 m (sec)\",\"10.5\",\"975\"\r\n";
const std::string kEarlier = "\"03/05/2006/\",\"earlier\",\"\",\"1\"\r\n";

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(AppendToLog, FirstSaveCreatesTheLogAndLaterSavesAppend) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");

  ASSERT_TRUE(AppendToLog(log, [] { return kBlock; }));
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);

  ASSERT_TRUE(AppendToLog(log, [] { return kEarlier; }));
  EXPECT_EQ(ReadFileBytes(log), kBlock + kEarlier);
}

TEST(AppendToLog, ExistingContentIsKept) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  WriteFileBytes(log, kEarlier);

  ASSERT_TRUE(AppendToLog(log, [] { return kBlock; }));
  EXPECT_EQ(ReadFileBytes(log), kEarlier + kBlock);
}

TEST(AppendToLog, BlockIsMadeOnlyOnceTheLogIsOpen) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  int made = 0;
  ASSERT_TRUE(AppendToLog(log, [&] {
    ++made;
    EXPECT_TRUE(std::filesystem::exists(log));
    return kBlock;
  }));
  EXPECT_EQ(made, 1);
}

TEST(AppendToLog, LogThatCannotBeOpenedFailsWithoutMakingABlock) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "tenscore.txt");  // stands in the log's place
  int made = 0;
  auto block = [&] {
    ++made;
    return kBlock;
  };

  EXPECT_FALSE(AppendToLog(dir.File("tenscore.txt"), block));
  EXPECT_FALSE(AppendToLog(dir.File("missing/tenscore.txt"), block));
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tenscore.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(AppendToLog, FullDeviceIsReportedAsFailure) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  std::filesystem::create_symlink("/dev/full", log);

  EXPECT_FALSE(AppendToLog(log, [] { return kBlock; }));
}

// Seams standing in for a disk that fails part-way.
ssize_t WriteHalf(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size / 2);
}
ssize_t WriteHalfThenFail(int fd, const void* data, std::size_t size) {
  if (::write(fd, data, size / 2) < 0) return -1;
  errno = EIO;
  return -1;
}
int FailToFlush(int) {
  errno = EIO;
  return -1;
}

TEST(AppendToLog, FailedWriteOrFlushIsUndone) {
  struct Case {
    const char* fault;
    LogFileIo io;
  };
  const Case cases[] = {
      {"short write", {WriteHalf, ::fsync}},
      {"write that fails after writing part", {WriteHalfThenFail, ::fsync}},
      {"flush that fails", {::write, FailToFlush}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    TempDir dir;
    const std::string log = dir.File("tenscore.txt");
    WriteFileBytes(log, kEarlier);

    EXPECT_FALSE(AppendToLog(
        log, [] { return kBlock + kBlock; }, c.io));
    EXPECT_EQ(ReadFileBytes(log), kEarlier);
  }
}

int g_interruptions = 0;
ssize_t InterruptedOnce(int fd, const void* data, std::size_t size) {
  if (g_interruptions++ == 0) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, size);
}

TEST(AppendToLog, WriteInterruptedBeforeWritingIsRetried) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  g_interruptions = 0;

  EXPECT_TRUE(AppendToLog(log, [] { return kBlock; }, {InterruptedOnce, ::fsync}));
  EXPECT_EQ(ReadFileBytes(log), kBlock);
}

// A close that fails once the block is written and flushed cannot take the block back.
int CloseAndFail(int fd) {
  ::close(fd);
  errno = EIO;
  return -1;
}

TEST(AppendToLog, FailingCloseAfterAFlushedBlockKeepsIt) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  WriteFileBytes(log, kEarlier);

  EXPECT_TRUE(AppendToLog(log, [] { return kBlock; }, {::write, ::fsync, CloseAndFail}));
  EXPECT_EQ(ReadFileBytes(log), kEarlier + kBlock);
}

// The reservation seam records what it was asked and answers with `g_reserveErrno` (0: the
// room is reserved); the write seam counts the writes made after it.
int g_reserveErrno = 0;
off_t g_reservedOffset = -1;
off_t g_reservedLength = -1;
int g_writesAfterReserve = 0;
int RecordReserve(int, off_t offset, off_t length) {
  g_reservedOffset = offset;
  g_reservedLength = length;
  g_writesAfterReserve = 0;
  if (g_reserveErrno == 0) return 0;
  errno = g_reserveErrno;
  return -1;
}
ssize_t CountWrite(int fd, const void* data, std::size_t size) {
  ++g_writesAfterReserve;
  return ::write(fd, data, size);
}

TEST(AppendToLog, BlocksRoomIsReservedBeforeTheWrite) {
  struct Case {
    const char* reservation;
    int error;
    bool kept;
  };
  const Case cases[] = {
      {"made", 0, true},
      {"not supported by the file system", EOPNOTSUPP, true},  // written without
      {"no room on the disk", ENOSPC, false},                  // nothing written
      {"over the quota", EDQUOT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reservation);
    TempDir dir;
    const std::string log = dir.File("tenscore.txt");
    WriteFileBytes(log, kEarlier);
    g_reserveErrno = c.error;
    g_reservedOffset = g_reservedLength = -1;

    EXPECT_EQ(
        AppendToLog(log, [] { return kBlock; }, {CountWrite, ::fsync, ::close, RecordReserve}),
        c.kept);
    EXPECT_EQ(g_reservedOffset, static_cast<off_t>(kEarlier.size()));
    EXPECT_EQ(g_reservedLength, static_cast<off_t>(kBlock.size()));
    EXPECT_EQ(g_writesAfterReserve, c.kept ? 1 : 0);
    EXPECT_EQ(ReadFileBytes(log), c.kept ? kEarlier + kBlock : kEarlier);
  }
}

// The room is reserved past the end without making the file longer.
TEST(ReserveLogSpace, KeepsTheFileSize) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  WriteFileBytes(log, kEarlier);
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  const int reserved = ReserveLogSpace(fd, kEarlier.size(), 1 << 20);
  const int error = errno;
  ::close(fd);
  if (reserved != 0 && error == EOPNOTSUPP) GTEST_SKIP() << "no reservations on this file system";
  ASSERT_EQ(reserved, 0) << std::strerror(error);
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, static_cast<off_t>(kEarlier.size()));
  EXPECT_GE(info.st_blocks * 512, 1 << 20);
}

TEST(AppendToLog, AnythingButARegularFileIsRefused) {
  TempDir dir;
  const std::string nullDevice = dir.File("null.txt");
  std::filesystem::create_symlink("/dev/null", nullDevice);
  EXPECT_FALSE(AppendToLog(nullDevice, [] { return kBlock; }));

  // A FIFO with a reader: nothing reaches the reader.
  const std::string fifo = dir.File("tenscore.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(AppendToLog(fifo, [] { return kBlock; }));
  char byte;
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // end of file: no writer left, nothing written
  ::close(reader);
}

// A FIFO that nobody reads must not hold the save (and the window) up. The save runs in a
// child process that an alarm ends if the open blocks.
TEST(AppendToLog, FifoWithoutReaderFailsAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("tenscore.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    ::_exit(AppendToLog(fifo, [] { return kBlock; }) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A write that raises SIGPIPE (as one into a FIFO whose reader went away does) fails the save
// and leaves the program running, with no SIGPIPE left pending.
int g_brokenPipe = -1;
ssize_t WriteIntoBrokenPipe(int, const void* data, std::size_t size) {
  return ::write(g_brokenPipe, data, size);
}

TEST(AppendToLog, SigpipeDoesNotEndTheProgram) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  g_brokenPipe = ends[1];
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");

  EXPECT_FALSE(AppendToLog(log, [] { return kBlock; }, {WriteIntoBrokenPipe, ::fsync}));
  ::close(ends[1]);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  EXPECT_EQ(ReadFileBytes(log), "");
}

// Holds the log's lock through a separate open, as another program would, and lets it go
// after `hold`.
class LockHolder {
 public:
  LockHolder(const std::string& path, std::chrono::milliseconds hold)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT, 0644)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    releaser_ = std::thread([this, hold] {
      std::this_thread::sleep_for(hold);
      ::close(fd_);
    });
  }
  ~LockHolder() { releaser_.join(); }

 private:
  int fd_;
  std::thread releaser_;
};

TEST(AppendToLog, LockHeldLongerThanTheWaitFailsTheSave) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  int made = 0;
  {
    const LockHolder other(log, std::chrono::seconds(3));
    EXPECT_FALSE(AppendToLog(
        log,
        [&] {
          ++made;
          return kBlock;
        },
        kSystemLogFileIo, std::chrono::milliseconds(200)));
  }
  EXPECT_EQ(made, 0);
  EXPECT_EQ(ReadFileBytes(log), "");
}

TEST(AppendToLog, LockReleasedWithinTheWaitIsTaken) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  const LockHolder other(log, std::chrono::milliseconds(100));
  EXPECT_TRUE(AppendToLog(log, [] { return kBlock; }));
  EXPECT_EQ(ReadFileBytes(log), kBlock);
}

}  // namespace
