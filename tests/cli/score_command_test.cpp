// cescore score: spreadsheets in, scored spreadsheets out, with the reports and statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace {

struct ScoreCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void ExpectRun(const ScoreCase& c) {
  SCOPED_TRACE(c.name);
  const CliRun run = RunCli(c.args, c.input);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

const std::vector<std::string> kHeptathlon = {"score", "--edition", "heptathlon"};
const std::vector<std::string> kDecathlon = {"score", "--edition", "decathlon"};

TEST(ScoreCommand, ScoresMeets) {
  const ScoreCase cases[] = {
      {"passthrough columns, quoting, empty cells, uneven rows and a bad mark", kHeptathlon,
       CsvLines({"Athlete,Club,100mH,HJ,200m,800m",
                 "\"Smith, Ann\",\"Track \"\"A\"\"\",13.5,6'0\",23.8,2:10",
                 "\"Lee\nKim\",B,13.5,,23.8,2:10", "Roe,C,13.5,6'0,23.8,2:10,late",
                 "Zed,D,13.50s"}),
       CsvLines({"Athlete,Club,100mH,100mH points,HJ,HJ points,200m,200m points,800m,800m points,"
                 ",Total,Place",
                 "\"Smith, Ann\",\"Track \"\"A\"\"\",13.5,1050,\"6'0\"\"\",1014,23.8,1000,2:10,965,"
                 ",4029,1",
                 "\"Lee\nKim\",B,13.5,1050,,,23.8,1000,2:10,965,,3015,3",
                 "Roe,C,13.5,1050,6'0,1014,23.8,1000,2:10,965,late,4029,1",
                 "Zed,D,13.50s,,,,,,,,,0,4"}),
       "cescore: standard input: line 6, column 3 (100mH): \"13.50s\": a unit or letters after "
       "the mark\n",
       1},
      {"the two days of a decathlon, and a tie that takes two places", kDecathlon,
       CsvLines({"Name,100m,LJ,400m,1500m", "A,10.5,23'5\",48.2,4:05", "B,10.5,,48.2,",
                 "C,10.5,23'5\",48.2,4:05"}),
       CsvLines({"Name,100m,100m points,LJ,LJ points,400m,400m points,1500m,1500m points,Total,"
                 "Day 1,Day 2,Place",
                 "A,10.5,975,\"23'5\"\"\",846,48.2,899,4:05,917,3637,2720,917,1",
                 "B,10.5,975,,,48.2,899,,,1874,1874,0,3",
                 "C,10.5,975,\"23'5\"\"\",846,48.2,899,4:05,917,3637,2720,917,1"}),
       "", 0},
      {"a byte-order mark, codes in any case, blank lines and LF line ends", kDecathlon,
       "\xEF\xBB\xBF"
       "\nName, lj ,110MH\n\nX,7,14.5\nY,\"7,45\",14.5\n",
       "\xEF\xBB\xBF" +
           CsvLines({"Name, lj ,lj points,110MH,110MH points,Total,Day 1,Day 2,Place",
                     "X,7,0,14.5,911,911,0,911,1", "Y,\"7,45\",,14.5,911,911,0,911,1"}),
       "cescore: standard input: line 5, column 2 (lj): \"7,45\": a comma for the decimal "
       "point\n",
       1},
      {"metric marks and hand times",
       {"score", "--edition", "pentathlon", "--units", "metric"},
       CsvLines({"Name,60mH,HJ,SP,LJ,800m", "A,8.4h,1.80,14.5,6.50,2:10", "B,8.40,1.75,14.50m,,"}),
       CsvLines({"Name,60mH,60mH points,HJ,HJ points,SP,SP points,LJ,LJ points,800m,800m "
                 "points,Total,Place",
                 "A,8.4h,987,1.80,978,14.5,827,6.50,1007,2:10,965,4764,1",
                 "B,8.40,1039,1.75,916,14.50m,,,,,,1955,2"}),
       "cescore: standard input: line 3, column 4 (SP): \"14.50m\": a unit or letters after the "
       "mark\n",
       1},
      {"the two days of the women's decathlon",
       {"score", "--edition", "women-decathlon"},
       CsvLines({"Name,100mH,100m", "A,13.5,11.9"}),
       CsvLines({"Name,100mH,100mH points,100m,100m points,Total,Day 1,Day 2,Place",
                 "A,13.5,1050,11.9,972,2022,972,1050,1"}),
       "",
       0},
  };
  for (const ScoreCase& c : cases) ExpectRun(c);
}

TEST(ScoreCommand, RefusesInputsItCannotScore) {
  const ScoreCase cases[] = {
      {"no input", kDecathlon, "", "",
       "cescore: standard input: no header line naming the events\n", 2},
      {"no event in the header", kDecathlon, CsvLines({"Name,Club", "A,B"}), "",
       "cescore: standard input: the header names no event of the decathlon; its events are "
       "100m, LJ, SP, HJ, 400m, 110mH, DT, PV, JT, 1500m\n",
       2},
      {"an event of another edition", kDecathlon, CsvLines({"Name,100mH"}), "",
       "cescore: standard input: column 2 (100mH) is not an event of the decathlon; its events "
       "are 100m, LJ, SP, HJ, 400m, 110mH, DT, PV, JT, 1500m\n",
       2},
      {"a code given twice", kHeptathlon, CsvLines({"LJ,x,lj"}), "",
       "cescore: standard input: the code lj is given twice, in columns 1 and 3\n", 2},
      {"a quote never closed", kDecathlon, CsvLines({"Name,100m", "A,10.5", "B,\"10.5", "C,11"}),
       "", "cescore: standard input: line 3: a quoted cell begins here and is never closed\n", 2},
  };
  for (const ScoreCase& c : cases) ExpectRun(c);
}

}  // namespace
