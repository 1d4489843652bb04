// The command line: help, version, usage errors, the editions' names, standard input, the
// output file and exit statuses, in this process and through the real program.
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

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CommandLine, HelpVersionAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string outHas;
    std::string errHas;
  };
  const std::string version = "cescore " CESCORE_VERSION "\n";
  const Case cases[] = {
      {{"--help"}, 0, "Usage: cescore COMMAND", ""},
      {{"score", "--help"}, 0, "Usage: cescore score --edition NAME", ""},
      {{"plan", "-h"}, 0, "Usage: cescore plan --edition NAME", ""},
      {{"log", "--help"}, 0, "Usage: cescore log [--wide]", ""},
      {{"--version"}, 0, version, ""},
      {{"-V"}, 0, version, ""},
      {{"score", "--version"}, 0, version, ""},
      {{}, 2, "", "no command given"},
      {{"rank"}, 2, "", "unknown command \"rank\""},
      {{"score"}, 2, "", "--edition is missing"},
      {{"score", "--edition"}, 2, "", "--edition needs a value"},
      {{"score", "--edition=octathlon"}, 2, "", "unknown edition \"octathlon\"; the editions are"},
      {{"score", "--edition", "decathlon", "--units", "imperial"},
       2,
       "",
       "--units is us or metric"},
      {{"score", "--edition", "pentathlon-metric", "--units", "us"},
       2,
       "",
       "--edition pentathlon-metric is in metric units, --units us is not"},
      {{"score", "--edition", "decathlon", "--edition", "heptathlon"},
       2,
       "",
       "cescore score: --edition is given twice"},
      {{"score", "--edition", "decathlon", "--lf", "--lf"}, 2, "", "--lf is given twice"},
      {{"score", "--edition", "decathlon", "--crlf", "--lf"}, 2, "", "--crlf and --lf cannot go"},
      {{"score", "--edition", "decathlon", "-d", "|"},
       2,
       "",
       "--delimiter is , ; or tab, not \"|\""},
      {{"score", "--edition", "decathlon", "--lf=yes"}, 2, "", "--lf takes no value"},
      {{"score", "--edition", "decathlon", "--fast"}, 2, "", "unknown option --fast"},
      {{"score", "--edition", "decathlon", "a.csv", "b.csv"}, 2, "", "more than one FILE"},
      {{"score", "--edition", "decathlon", "/nonexistent/meet.csv"},
       2,
       "",
       "cescore: /nonexistent/meet.csv: cannot be opened: No such file or directory\n"},
      {{"plan", "--edition", "decathlon"}, 2, "", "--target is missing"},
      {{"plan", "--edition", "decathlon", "--target", "8k"},
       2,
       "",
       "--target takes a whole number"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "-o", "x"},
       2,
       "",
       "unknown option -o"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "100mH=13.5"},
       2,
       "",
       "100mH is not an event of the decathlon"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "LJ=7,45"},
       2,
       "",
       "LJ: \"7,45\": a comma for the decimal point"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "LJ=1000"},
       2,
       "",
       "cescore plan: LJ: \"1000\": 269,270 points, more than 1,400: not a mark of a real "
       "performance\n"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "LJ=7", "lj=7"},
       2,
       "",
       "lj is given twice"},
      {{"plan", "--edition", "decathlon", "--target", "8000", "10.5"}, 2, "", "is not CODE=MARK"},
      {{"log"}, 2, "", "give one log FILE"},
      {{"log", "/nonexistent/tenscore.txt"}, 2, "", "cannot be opened: No such file or directory"},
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

// The help texts show every option the commands take.
TEST(CommandLine, HelpShowsEveryOption) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
      {"score",
       {"--edition", "--units", "-d, --delimiter", "-o, --output", "--crlf, --lf", "-h, --help",
        "-V, --version"}},
      {"plan", {"--edition", "--units", "--target", "CODE=MARK", "-h, --help", "-V, --version"}},
      {"log",
       {"--wide", "-d, --delimiter", "-o, --output", "--crlf, --lf", "-h, --help",
        "-V, --version"}},
  };
  for (const auto& [command, options] : commands) {
    const CliRun run = RunCli({command, "--help"});
    for (const std::string& option : options) {
      EXPECT_NE(run.out.find("  " + option), std::string::npos) << command << " " << option;
    }
  }
}

// The bash completion offers every long option that a command's help shows, and it runs.
TEST(CommandLine, CompletionOffersEveryOption) {
  const std::string completion = ReadFile(CESCORE_COMPLETION);
  ASSERT_FALSE(completion.empty());
  for (const char* command : {"score", "plan", "log"}) {
    const std::string help = RunCli({command, "--help"}).out;
    for (std::size_t at = help.find(" --"); at != std::string::npos;
         at = help.find(" --", at + 1)) {
      const std::size_t end = help.find_first_of(" ,=|\n]", at + 1);
      const std::string option = help.substr(at + 1, end - at - 1);
      EXPECT_NE(completion.find(option), std::string::npos) << command << " " << option;
    }
  }
  const std::string script = "source " + std::string(CESCORE_COMPLETION) +
                             " && COMP_WORDS=(cescore log --w) COMP_CWORD=2 && _cescore && "
                             "[ \"${COMPREPLY[*]}\" = --wide ]";
  EXPECT_EQ(std::system(("bash -c '" + script + "'").c_str()), 0);
}

// --edition takes a discipline or a program's name, in any case; a metric program's name
// sets the units.
TEST(CommandLine, EditionsByDisciplineOrProgram) {
  const std::string meet = "Name,LJ\nA,6.40\n";
  const std::string us = "Name,LJ,LJ points,Total,Place\nA,6.40,0,0,1\n";
  const std::string metric = "Name,LJ,LJ points,Total,Place\nA,6.40,975,975,1\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--edition", "pentathlon"}, us},
      {{"--edition", "PENTATHLON"}, us},
      {{"--edition", "Pentathlon-Metric"}, metric},
      {{"--edition", "pentathlon-metric", "--units", "metric"}, metric},
      {{"--edition", "pentathlon", "--units", "Metric"}, metric},
  };
  for (const auto& [options, out] : cases) {
    std::vector<std::string> args = {"score"};
    args.insert(args.end(), options.begin(), options.end());
    SCOPED_TRACE(options[1]);
    EXPECT_EQ(RunCli(args, meet).out, out);
  }
  EXPECT_EQ(RunCli({"score", "--edition", "TensCore"}, "Name,100m\n").out,
            "Name,100m,100m points,Total,Day 1,Day 2,Place\n");
  EXPECT_EQ(RunCli({"score", "--edition", "tenscore-metric"}, "Name,100m\n").status, 0);
}

// The program itself, reading a file and reading its standard input.
TEST(CommandLine, TheProgramReadsAFileOrItsStandardInput) {
  const std::string dir = ::testing::TempDir() + std::to_string(::getpid()) + "_";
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
    EXPECT_EQ(ReadFile(scored), CsvLines({"Name,100m,100m points,,Total,Day 1,Day 2,Place",
                                          "A,10.5,975,,975,975,0,2", "B,10,1096,5,1096,1096,0,1"}));
  }
  std::remove(meet.c_str());
  std::remove(scored.c_str());
}

// -o FILE: the file whole, with the permissions of the one it replaces, or (on status 2) as
// it was, with nothing left beside it.
TEST(CommandLine, AnOutputFileIsWrittenWholeOrNotAtAll) {
  const std::string dir = ::testing::TempDir() + std::to_string(::getpid()) + "_cescore_output/";
  ::mkdir(dir.c_str(), 0700);
  const std::string path = dir + "scored.csv";
  std::ofstream(path) << "before";
  ::chmod(path.c_str(), 0640);
  const CliRun refused = RunCli({"score", "--edition", "decathlon", "-o", path}, "Name,Club\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(ReadFile(path), "before");

  const CliRun scored =
      RunCli({"score", "--edition", "decathlon", "--output=" + path, "-"}, "Name,100m\nA,10.5h\n");
  EXPECT_EQ(scored.status, 0) << scored.err;
  EXPECT_EQ(scored.out, "");
  EXPECT_EQ(ReadFile(path),
            "Name,100m,100m points,Total,Day 1,Day 2,Place\nA,10.5h,919,919,919,0,1\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  const CliRun missing = RunCli({"log", "-o", dir + "no/such/dir.csv", "-"}, "");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot be written: No such file or directory"), std::string::npos)
      << missing.err;
  EXPECT_EQ(std::remove(path.c_str()), 0);
  EXPECT_EQ(::rmdir(dir.c_str()), 0) << "a temporary file was left";
}

}  // namespace
