// The command line: help, usage errors and exit statuses, in this process and through the
// real program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

TEST(CommandLine, HelpAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string outHas;
    std::string errHas;
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: cescore COMMAND", ""},
      {{"score", "--help"}, 0, "Usage: cescore score --edition NAME", ""},
      {{"plan", "-h"}, 0, "Usage: cescore plan --edition NAME", ""},
      {{"log", "--help"}, 0, "Usage: cescore log FILE", ""},
      {{}, 2, "", "no command given"},
      {{"rank"}, 2, "", "unknown command \"rank\""},
      {{"score"}, 2, "", "--edition is missing"},
      {{"score", "--edition"}, 2, "", "--edition needs a value"},
      {{"score", "--edition=octathlon"}, 2, "", "unknown edition \"octathlon\"; the editions are"},
      {{"score", "--edition", "decathlon", "--units", "imperial"},
       2,
       "",
       "--units is us or metric"},
      {{"score", "--edition", "decathlon", "--fast"}, 2, "", "unknown option --fast"},
      {{"score", "--edition", "decathlon", "a.csv", "b.csv"}, 2, "", "more than one FILE"},
      {{"score", "--edition", "decathlon", "/nonexistent/meet.csv"},
       2,
       "",
       "/nonexistent/meet.csv: cannot be opened"},
      {{"plan", "--edition", "decathlon"}, 2, "", "--target is missing"},
      {{"plan", "--edition", "decathlon", "--target", "8k"},
       2,
       "",
       "--target takes a whole number"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "100mH=13.5"},
       2,
       "",
       "100mH is not an event of the decathlon"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "LJ=7,45"},
       2,
       "",
       "LJ: \"7,45\": a comma for the decimal point"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "LJ=7", "lj=7"},
       2,
       "",
       "lj is given twice"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "10.5"}, 2, "", "is not CODE=MARK"},
      {{"log"}, 2, "", "give one log FILE"},
      {{"log", "/nonexistent/tenscore.txt"}, 2, "", "cannot be opened"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& arg : c.args) joined += arg + " ";
    SCOPED_TRACE(joined);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.out.find(c.outHas), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
    if (c.status != 0) {
      EXPECT_EQ(run.out, "");
    }
  }
}

// The program itself, reading a file and reading its standard input.
TEST(CommandLine, TheProgramReadsAFileOrItsStandardInput) {
  const std::string dir = ::testing::TempDir();
  const std::string meet = dir + "cescore_meet.csv";
  const std::string scored = dir + "cescore_scored.csv";
  std::ofstream(meet) << "Name,100m\r\nA,10.5\r\nB,10,5\r\n";
  for (const std::string& source : {meet, std::string("- < ") + meet}) {
    SCOPED_TRACE(source);
    const std::string command = std::string(CESCORE_BINARY) + " score --edition decathlon " +
                                source + " > " + scored + " 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(scored, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, CsvLines({"Name,100m,100m points,,Total,Day 1,Day 2,Place",
                              "A,10.5,975,,975,975,0,2", "B,10,1096,5,1096,1096,0,1"}));
  }
  std::remove(meet.c_str());
  std::remove(scored.c_str());
}

}  // namespace
