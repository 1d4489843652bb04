// cescore log on logs written by the programs' own save code, marks with quotes and commas
// included.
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

// Writes the log into a file of its own and runs "cescore log" on it.
CliRun ConvertLogText(const std::string& log) {
  char path[] = "/tmp/cescore_log_XXXXXX";
  const int fd = ::mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, log.data(), log.size()), static_cast<ssize_t>(log.size()));
  ::close(fd);
  CliRun run = RunCli({"log", path});
  ::unlink(path);
  return run;
}

TEST(LogCommand, TurnsTheBlocksOfTwoEditionsIntoCsv) {
  FakeSheetView decathlon(kDecathlonEdition);
  decathlon.SetRow(0, u"10.5", u"975");
  decathlon.SetRow(1, u"23'5\"", u"846");
  decathlon.SetRow(3, u"6'8\", 6'9\"", u"833");  // a comma and quotes in one mark
  decathlon.SetRow(4, u"48\",\"2", u"899");      // even the log's own field break
  decathlon.SetRow(8, u"", u"12");
  decathlon.SetTotalText(u"3565");
  FakeSheetView emptyDecathlon(kDecathlonEdition);
  const std::string decathlonLog =
      ScoreLogBlock(kDecathlonEdition, decathlon, Date(2006, 5, 21)) +
      ScoreLogBlock(kDecathlonEdition, emptyDecathlon, Date(999, 3, 5));

  FakeSheetView heptathlon(kHeptathlonEdition);
  heptathlon.SetRow(5, u"150'2\" caf\u00e9", u"912");
  heptathlon.SetRow(6, u"2:10", u"965");
  heptathlon.SetTotalText(u"1877");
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
  sheet.SetRow(3, u"23.8", u"1000");
  sheet.SetTotalText(u"1000");
  const std::string block = ScoreLogBlock(kHeptathlonEdition, sheet, Date(2006, 5, 21));
  const std::string log = "not a record\r\n" + block +
                          "\"05/21/2006/\",\"Hammer throw (ft)\",\"50\",\"700\"\r\n"
                          "\"13/21/2006/\",\"200 m (sec)\",\"23.8\",\"1000\"\r\n"
                          "\"05/21/2006/\",\"200 m (sec)\",\"23.8\r\n" +
                          block;
  const CliRun run = ConvertLogText(log);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 1 is not a record of a score log"), std::string::npos);
  for (const char* line : {"line 4 ", "line 5 ", "line 6 "}) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(run.out, CsvLines({"block,date,event,mark,points", "1,2006-05-21,200 m (sec),23.8,1000",
                               "1,2006-05-21,Total,,1000", "2,2006-05-21,200 m (sec),23.8,1000",
                               "2,2006-05-21,Total,,1000"}));
}

}  // namespace
