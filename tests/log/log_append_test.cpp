// Appending a block: the file is created by the first save and only ever grows by whole
// blocks; every failure is reported and leaves no part of the block behind.
#include "log/log_append.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace {

const std::string kBlock = "\"05/21/2006/\",\"100 m (sec)\",\"10.5\",\"975\"\r\n";
const std::string kEarlier = "\"03/05/2006/\",\"earlier\",\"\",\"1\"\r\n";

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(AppendToLog, FirstSaveCreatesTheLogAndLaterSavesAppend) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");

  ASSERT_TRUE(AppendToLog(log, [] { return kBlock; }));
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  // The mask can only be read by setting it, hence the second call that puts it back. With a mask
  // of 027 the expected mode is 0640.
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
    // The directory started empty, so finding the file here proves that it was opened before the
    // block was asked for.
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
  // A missing directory is a failure too; it must not be created along the way.
  EXPECT_FALSE(AppendToLog(dir.File("missing/tenscore.txt"), block));
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tenscore.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(AppendToLog, FullDeviceIsReportedAsFailure) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  // Every write to /dev/full fails with ENOSPC, which gives a full disk without filling one.
  std::filesystem::create_symlink("/dev/full", log);

  EXPECT_FALSE(AppendToLog(log, [] { return kBlock; }));
}

// Seams standing in for a disk that fails part-way.
ssize_t WriteHalf(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size / 2);
}
ssize_t WriteHalfThenFail(int fd, const void* data, std::size_t size) {
  // Half the bytes really reach the file before the error is reported, so there is something to
  // undo.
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

    // The doubled block is 84 bytes, so half of it is exactly one whole 42-byte block. A leftover
    // would look like a proper entry, and only the exact comparison below shows it.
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
  // The counter outlives the test, so it is reset to make the first write fail again when the test
  // is repeated in one process.
  g_interruptions = 0;

  EXPECT_TRUE(AppendToLog(log, [] { return kBlock; }, {InterruptedOnce, ::fsync}));
  EXPECT_EQ(ReadFileBytes(log), kBlock);
}

}  // namespace
