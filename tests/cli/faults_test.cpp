// Faults told and bounded: a lost output, the temporary file's place, hostile bytes in the
// input, records beyond the size read, and nothing on standard output with status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The program run by the shell, with its output and errors kept.
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") {
  const std::string dir = ::testing::TempDir() + std::to_string(::getpid()) + "_";
  const std::string out = dir + "cescore_faults_out";
  const std::string err = dir + "cescore_faults_err";
  const int status = std::system((environment + " " + CESCORE_BINARY + " " + arguments + " >" +
                                  out + " 2>" + err + " </dev/null")
                                     .c_str());
  ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

// Named for this process too, so that test runs side by side do not share a file.
std::string WriteTemporary(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const std::string kLogLine = "\"05/21/2006/\",\"200 m (sec)\",\"23.8\",\"1000\"\r\n";

// Every command, with its output to a full disk or to a closed standard output: status 2 and
// the system's reason.
TEST(Faults, ALostOutputIsAnErrorInEveryCommand) {
  const std::string meet = WriteTemporary("cescore_faults_meet.csv", "Name,100m\r\nA,10.5\r\n");
  const std::string log = WriteTemporary("cescore_faults_log.txt", kLogLine);
  const std::vector<std::string> commands = {
      "--help",
      "score --help",
      "plan --edition decathlon --target 8000 100m=10.5",
      "score --edition decathlon " + meet,
      "log " + log,
  };
  struct Loss {
    const char* redirection;
    const char* reason;
  };
  const Loss losses[] = {{"> /dev/full", "No space left on device"},
                         {">&-", "Bad file descriptor"}};
  for (const std::string& command : commands) {
    for (const Loss& loss : losses) {
      SCOPED_TRACE(command + " " + loss.redirection);
      const std::string dir = ::testing::TempDir() + std::to_string(::getpid()) + "_";
      const std::string errPath = dir + "cescore_faults_loss_err";
      const int status = std::system(
          (std::string(CESCORE_BINARY) + " " + command + " 2>" + errPath + " " + loss.redirection)
              .c_str());
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 2);
      EXPECT_EQ(ReadFile(errPath),
                std::string("cescore: cannot write the output: ") + loss.reason + "\n");
      std::remove(errPath.c_str());
    }
  }
  std::remove(meet.c_str());
  std::remove(log.c_str());
}

// The scored rows wait in TMPDIR, nameless: the folder is empty after the run, and a folder
// that cannot take them is an error that names it.
TEST(Faults, TheTemporaryFileGoesToTmpdir) {
  const std::string meet = WriteTemporary("cescore_faults_tmpdir.csv", "Name,100m\nA,10.5\n");
  const std::string dir =
      ::testing::TempDir() + std::to_string(::getpid()) + "_cescore_faults_tmpdir";
  ::mkdir(dir.c_str(), 0700);
  const ProgramRun good = RunProgram("score --edition decathlon " + meet, "TMPDIR=" + dir);
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "Name,100m,100m points,Total,Day 1,Day 2,Place\nA,10.5,975,975,975,0,1\n");
  EXPECT_EQ(::rmdir(dir.c_str()), 0) << "the folder is not empty";

  const ProgramRun missing = RunProgram("score --edition decathlon " + meet, "TMPDIR=" + dir);
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "cescore: cannot make a temporary file in " + dir +
                             " (TMPDIR): No such file or directory\n");
  std::remove(meet.c_str());
}

// Control characters and bytes that are not UTF-8 are shown escaped; a NUL is shown, not the
// end of the text.
TEST(Faults, DiagnosticsShowControlCharactersEscaped) {
  using namespace std::string_literals;
  const std::string input =
      "Name,\x1b]0;owned\a100m\r\n"
      "A,\x1b[2J10.5\r\n"
      "B,10\0.5\r\n"
      "C,\xff\xc2\x9b"
      "1m\xc3\xa9\r\n"s;
  const CliRun bad = RunCli({"score", "--edition", "decathlon"}, input);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "<stdin>:1: error: the header names no event of the decathlon, with its cells split "
            "at commas, semicolons or tabs; its events are 100m, LJ, SP, HJ, 400m, 110mH, DT, PV, "
            "JT, 1500m\n");
  const CliRun run =
      RunCli({"score", "--edition", "decathlon"}, "Name,100m\r\n" + input.substr(input.find('A')));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "<stdin>:2:2: error: 100m \"\\x1b[2J10.5\": a unit or letters after the mark\n"
            "<stdin>:3:2: error: 100m \"10\\x00.5\": not a mark\n"
            "<stdin>:4:2: error: 100m \"\\xff\\xc2\\x9b1m\xc3\xa9\": a unit or letters after the "
            "mark\n");
  const CliRun args = RunCli({"score", "--edition", "\x1b[2J"});
  EXPECT_EQ(args.err.find('\x1b'), std::string::npos) << args.err;
}

// A record, or a log's line, longer than 16 MiB is refused with its line, and nothing is
// written; one just below the size is read.
TEST(Faults, RecordsBeyondTheSizeReadAreRefused) {
  const std::size_t most = std::size_t{16} << 20;
  const std::string longName(most - 100, 'x');
  const CliRun below =
      RunCli({"score", "--edition", "decathlon"}, "Name,100m\n" + longName + ",10.5\n");
  EXPECT_EQ(below.status, 0) << below.err;
  EXPECT_NE(below.out.find(longName + ",10.5,975,"), std::string::npos);

  const std::string wide(most + 10, ',');
  const CliRun beyond =
      RunCli({"score", "--edition", "decathlon"}, "Name,100m\nA,10.5\n\n" + wide + "\nB,11\n");
  EXPECT_EQ(beyond.status, 2);
  EXPECT_TRUE(beyond.out.empty());
  EXPECT_EQ(beyond.err,
            "<stdin>:4: error: the record that begins on this line is longer than 16 MiB, the "
            "most read\n");

  const std::string log = WriteTemporary("cescore_faults_long.txt", kLogLine + wide);
  const CliRun logRun = RunCli({"log", log});
  EXPECT_EQ(logRun.status, 2);
  EXPECT_TRUE(logRun.out.empty());
  EXPECT_EQ(logRun.err, log + ":2: error: the line is longer than 16 MiB, the most read\n");
  std::remove(log.c_str());
}

TEST(Faults, StatusTwoWritesNothingToStandardOutput) {
  const std::string dir = ::testing::TempDir();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"log", dir}, {"score", "--edition", "decathlon", dir}}) {
    SCOPED_TRACE(args[0]);
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot be read: Is a directory"), std::string::npos) << run.err;
  }
}

}  // namespace
