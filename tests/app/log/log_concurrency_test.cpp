// Two programs saving into one log at the same moment: every block stays whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

constexpr int kBlocksPerWorker = 500;
constexpr int kLinesPerBlock = 11;  // ten decathlon rows and the total

// Returns the child's pid to the parent. If the exec fails, the child leaves through _exit(127),
// so it never goes on to run the rest of the test, and the parent sees 127 from WaitForExit.
pid_t StartWorker(const std::string& log, const std::string& mark) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string count = std::to_string(kBlocksPerWorker);
    ::execl(LOG_APPEND_WORKER, LOG_APPEND_WORKER, log.c_str(), mark.c_str(), count.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Gives -1 for a worker ended by a signal, which no real exit status (0 to 255) can be mistaken
// for.
int WaitForExit(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The mark and serial a line carries in its last field: "...,\"A-7\"".
std::string LastField(const std::string& line) {
  const std::size_t open = line.rfind("\",\"");
  // Skipping the three separator characters leaves the closing quote on, so a line ending in "A-7"
  // gives A-7 followed by a quote. That is harmless, as fields are only compared with each other
  // and read at their first character.
  return open == std::string::npos ? std::string() : line.substr(open + 3);
}

TEST(ScoreLogConcurrency, TwoProcessesAppendWholeBlocks) {
  TempDir dir;
  const std::string log = dir.File("tenscore.txt");
  const pid_t a = StartWorker(log, "A");
  // Both workers are started before either is waited for; otherwise their saves could not overlap.
  const pid_t b = StartWorker(log, "B");
  ASSERT_EQ(WaitForExit(a), 0);
  ASSERT_EQ(WaitForExit(b), 0);

  const std::string bytes = ReadFileBytes(log);
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  // 2 workers x 500 blocks x 11 lines = 11000 lines.
  ASSERT_EQ(lines.size(), 2u * kBlocksPerWorker * kLinesPerBlock);

  std::map<char, int> blocks;
  for (std::size_t first = 0; first < lines.size(); first += kLinesPerBlock) {
    const std::string serial = LastField(lines[first]);
    for (int i = 1; i < kLinesPerBlock; ++i) {
      ASSERT_EQ(LastField(lines[first + i]), serial) << "block at line " << first;
    }
    ASSERT_NE(lines[first + kLinesPerBlock - 1].find("Total points"), std::string::npos);
    ++blocks[serial[0]];
  }
  EXPECT_EQ(blocks['A'], kBlocksPerWorker);
  EXPECT_EQ(blocks['B'], kBlocksPerWorker);
}

}  // namespace
