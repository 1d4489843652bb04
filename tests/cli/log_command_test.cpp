// cescore log on logs written by the programs' own save code, marks with quotes and commas
// included: one line per record, or one row per block that cescore score reads back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/log/log_block.h"
#include "cli_run.h"
#include "tests/app/log/fake_sheet_view.h"

namespace {

SYSTEMTIME Date(int year, int month, int day) {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  return date;
}

// Writes the log into a file of its own and runs "cescore log" on it, with the options given.
CliRun ConvertLogText(const std::string& log, std::vector<std::string> options = {}) {
  char path[] = "/tmp/cescore_log_XXXXXX";
  const int fd = ::mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, log.data(), log.size()), static_cast<ssize_t>(log.size()));
  ::close(fd);
  options.insert(options.begin(), "log");
  options.push_back(path);
  CliRun run = RunCli(options);
  ::unlink(path);
  // Reports name the file by the name given.
  for (std::size_t at; (at = run.err.find(path)) != std::string::npos;) {
    run.err.replace(at, std::string(path).size(), "LOG");
  }
  return run;
}

TEST(LogCommand, TurnsTheBlocksOfTwoEditionsIntoCsv) {
  FakeSheetView decathlon(kDecathlonEdition);
  decathlon.SetRow(0, "10.5", "975");
  decathlon.SetRow(1, "23'5\"", "846");
  decathlon.SetRow(3, "6'8\", 6'9\"", "833");  // a comma and quotes in one mark
  decathlon.SetRow(4, "48\",\"2", "899");      // even the log's own field break
  decathlon.SetRow(8, "", "12");
  decathlon.SetTotalText("3565");
  FakeSheetView emptyDecathlon(kDecathlonEdition);
  const std::string decathlonLog =
      ScoreLogBlock(kDecathlonEdition, decathlon, Date(2006, 5, 21)) +
      ScoreLogBlock(kDecathlonEdition, emptyDecathlon, Date(999, 3, 5));

  FakeSheetView heptathlon(kHeptathlonEdition);
  heptathlon.SetRow(5, "150'2\" caf\u00e9", "912");
  heptathlon.SetRow(6, "2:10", "965");
  heptathlon.SetTotalText("1877");
  const std::string heptathlonLog =
      ScoreLogBlock(kHeptathlonEdition, heptathlon, Date(2024, 12, 1));

  const CliRun decathlonRun = ConvertLogText(decathlonLog);
  EXPECT_EQ(decathlonRun.status, 0);
  EXPECT_EQ(decathlonRun.err, "");
  EXPECT_EQ(decathlonRun.out,
            CsvLines({"block,date,event,mark,points", "1,2006-05-21,100 m (sec),10.5,975",
                      "1,2006-05-21,Long jump (ft),\"23'5\"\"\",846",
                      "1,2006-05-21,High jump (ft),\"6'8\"\", 6'9\"\"\",833",
                      "1,2006-05-21,400 m (sec),\"48\"\",\"\"2\",899",
                      "1,2006-05-21,Javelin Throw (ft),,12", "1,2006-05-21,Total,,3565",
                      "2,0999-03-05,Total,,0"}));

  const CliRun heptathlonRun = ConvertLogText(heptathlonLog);
  EXPECT_EQ(heptathlonRun.status, 0);
  EXPECT_EQ(heptathlonRun.out,
            CsvLines({"block,date,event,mark,points",
                      "1,2024-12-01,Javelin throw (ft),\"150'2\"\" caf\xC3\xA9\",912",
                      "1,2024-12-01,800 m (sec),2:10,965", "1,2024-12-01,Total,,1877"}));
}

TEST(LogCommand, NamesTheLinesItCannotRead) {
  FakeSheetView sheet(kHeptathlonEdition);
  sheet.SetRow(3, "23.8", "1000");
  sheet.SetTotalText("1000");
  const std::string block = ScoreLogBlock(kHeptathlonEdition, sheet, Date(2006, 5, 21));
  const std::string log = "not a record\r\n" + block +
                          "\"05/21/2006/\",\"Hammer throw (ft)\",\"50\",\"700\"\r\n"
                          "\"13/21/2006/\",\"200 m (sec)\",\"23.8\",\"1000\"\r\n"
                          "\"05/21/2006/\",\"200 m (sec)\",\"23.8\r\n" +
                          block;
  const CliRun run = ConvertLogText(log);
  EXPECT_EQ(run.status, 1);
  std::string expectedErrors;
  for (const int line : {1, 4, 5, 6}) {
    expectedErrors += "LOG:" + std::to_string(line) + ": error: not a record of a score log\n";
  }
  EXPECT_EQ(run.err, expectedErrors);
  EXPECT_EQ(run.out, CsvLines({"block,date,event,mark,points", "1,2006-05-21,200 m (sec),23.8,1000",
                               "1,2006-05-21,Total,,1000", "2,2006-05-21,200 m (sec),23.8,1000",
                               "2,2006-05-21,Total,,1000"}));
}

// One row per block under the codes of the edition that the labels name; a block of another
// edition is left out, and one that the log does not close has no total.
TEST(LogCommand, WideHasOneRowPerBlock) {
  FakeSheetView first(kHeptathlonMetricEdition);
  first.SetRow(0, "13.5", "1050");
  first.SetRow(1, "1.80", "978");
  first.SetRow(5, "45,5 \"m\"", "500");
  first.SetTotalText("2028");
  FakeSheetView empty(kHeptathlonMetricEdition);
  FakeSheetView decathlon(kDecathlonEdition);
  decathlon.SetRow(0, "10.5", "975");
  FakeSheetView last(kHeptathlonMetricEdition);
  last.SetRow(6, "2:10", "965");
  last.SetTotalText("965");
  std::string unclosed = ScoreLogBlock(kHeptathlonMetricEdition, last, Date(2024, 6, 2));
  unclosed.resize(unclosed.rfind("\"06/02/2024/\",\"*"));  // no total line
  const std::string log = ScoreLogBlock(kHeptathlonMetricEdition, empty, Date(2024, 6, 1)) +
                          ScoreLogBlock(kHeptathlonMetricEdition, first, Date(2024, 6, 1)) +
                          ScoreLogBlock(kDecathlonEdition, decathlon, Date(2024, 6, 1)) + unclosed;
  const CliRun run = ConvertLogText(log, {"--wide"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, CsvLines({"date,100mH,HJ,SP,200m,LJ,JT,800m,Total", "2024-06-01,,,,,,,,0",
                               "2024-06-01,13.5,1.80,,,,\"45,5 \"\"m\"\"\",,2028",
                               "2024-06-02,,,,,,,2:10,"}));
  EXPECT_EQ(run.err,
            "LOG:7: error: the block that ends here holds events of another edition than the "
            "first block's; it is left out\n");
}

// The wide CSV scores as it is, its Total computed again where it stands; a delimiter and line
// ending chosen hold for both.
TEST(LogCommand, WideIsWhatScoreReads) {
  FakeSheetView sheet(kDecathlonEdition);
  sheet.SetRow(0, "10.5", "975");
  sheet.SetRow(1, "23'5\"", "846");
  sheet.SetTotalText("1821");
  const std::string log = ScoreLogBlock(kDecathlonEdition, sheet, Date(2006, 5, 21));
  const CliRun wide = ConvertLogText(log, {"--wide", "-d", ";", "--lf"});
  EXPECT_EQ(wide.status, 0) << wide.err;
  EXPECT_EQ(wide.out,
            "date;100m;LJ;SP;HJ;400m;110mH;DT;PV;JT;1500m;Total\n"
            "2006-05-21;10.5;\"23'5\"\"\";;;;;;;;;1821\n");
  const CliRun scored = RunCli({"score", "--edition", "tenscore"}, wide.out);
  EXPECT_EQ(scored.status, 0) << scored.err;
  EXPECT_EQ(scored.out,
            "date;100m;100m points;LJ;LJ points;SP;SP points;HJ;HJ points;400m;400m points;110mH;"
            "110mH points;DT;DT points;PV;PV points;JT;JT points;1500m;1500m points;Total;Day 1;"
            "Day 2;Place\n"
            "2006-05-21;10.5;975;\"23'5\"\"\";846;;;;;;;;;;;;;;;;;1821;1821;0;1\n");
}

}  // namespace
