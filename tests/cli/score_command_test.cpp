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

void ExpectRuns(const std::vector<ScoreCase>& cases) {
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// Records joined with LF, each ending in one.
std::string LfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const std::vector<std::string> kHeptathlon = {"score", "--edition", "heptathlon"};
const std::vector<std::string> kDecathlon = {"score", "--edition", "decathlon"};

TEST(ScoreCommand, ScoresMeets) {
  ExpectRuns({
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
       "<stdin>:6:3: error: 100mH \"13.50s\": a unit or letters after the mark\n", 1},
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
       "\nName, lj ,110MH\n\nX,23',14.5\nY,\"7,45\",14.5\n",
       "\xEF\xBB\xBF" +
           LfLines({"Name, lj ,lj points,110MH,110MH points,Total,Day 1,Day 2,Place",
                    "X,23',816,14.5,911,1727,816,911,1", "Y,\"7,45\",,14.5,911,911,0,911,2"}),
       "<stdin>:5:2: error: LJ \"7,45\": a comma for the decimal point\n", 1},
      {"metric marks and hand times",
       {"score", "--edition", "pentathlon", "--units", "metric"},
       CsvLines({"Name,60mH,HJ,SP,LJ,800m", "A,8.4h,1.80,14.5,6.50,2:10", "B,8.40,1.75,14.50m,,"}),
       CsvLines({"Name,60mH,60mH points,HJ,HJ points,SP,SP points,LJ,LJ points,800m,800m "
                 "points,Total,Place",
                 "A,8.4h,987,1.80,978,14.5,827,6.50,1007,2:10,965,4764,1",
                 "B,8.40,1039,1.75,916,14.50m,,,,,,1955,2"}),
       "<stdin>:3:4: error: SP \"14.50m\": a unit or letters after the mark\n",
       1},
      {"the two days of the women's decathlon",
       {"score", "--edition", "women-decathlon"},
       CsvLines({"Name,100mH,100m", "A,13.5,11.9"}),
       CsvLines({"Name,100mH,100mH points,100m,100m points,Total,Day 1,Day 2,Place",
                 "A,13.5,1050,11.9,972,2022,972,1050,1"}),
       "",
       0},
  });
}

// The delimiter is the one that splits the header into event codes, or the one given; the
// output keeps it, and quotes what holds it. The line ends follow the input's, or the option.
TEST(ScoreCommand, DelimitersAndLineEnds) {
  ExpectRuns({
      {"semicolons found, a comma inside a cell no longer quoted", kDecathlon,
       CsvLines({"Name;Club;100m", "\"Roe, Al\";\"A;B\";10.5"}),
       CsvLines({"Name;Club;100m;100m points;Total;Day 1;Day 2;Place",
                 "Roe, Al;\"A;B\";10.5;975;975;975;0;1"}),
       "", 0},
      {"tabs found", kDecathlon, LfLines({"Name\t100m\tLJ", "A\t10.5\t23'5\""}),
       LfLines({"Name\t100m\t100m points\tLJ\tLJ points\tTotal\tDay 1\tDay 2\tPlace",
                "A\t10.5\t975\t\"23'5\"\"\"\t846\t1821\t1821\t0\t1"}),
       "", 0},
      {"the delimiter given wins over the header's",
       {"score", "--edition", "decathlon", "-d", "tab"},
       LfLines({"Name,x\t100m", "A,1\t10.5"}),
       LfLines({"Name,x\t100m\t100m points\tTotal\tDay 1\tDay 2\tPlace",
                "A,1\t10.5\t975\t975\t975\t0\t1"}),
       "",
       0},
      {"a delimiter given that finds no event",
       {"score", "--edition", "decathlon", "--delimiter=;"},
       LfLines({"Name,100m", "A,10.5"}),
       "",
       "<stdin>:1: error: the header names no event of the decathlon; its events are 100m, LJ, "
       "SP, HJ, 400m, 110mH, DT, PV, JT, 1500m\n",
       2},
      {"CR LF chosen for LF input",
       {"score", "--edition", "decathlon", "--crlf"},
       LfLines({"Name,100m", "A,10.5"}),
       CsvLines({"Name,100m,100m points,Total,Day 1,Day 2,Place", "A,10.5,975,975,975,0,1"}),
       "",
       0},
      {"LF chosen for CR LF input, a quoted line end kept",
       {"score", "--edition", "decathlon", "--lf"},
       CsvLines({"Name,100m", "\"A\r\nB\",10.5"}),
       LfLines(
           {"Name,100m,100m points,Total,Day 1,Day 2,Place", "\"A\r\nB\",10.5,975,975,975,0,1"}),
       "",
       0},
      {"a header with no line end", kDecathlon, "Name,100m",
       LfLines({"Name,100m,100m points,Total,Day 1,Day 2,Place"}), "", 0},
  });
}

// The results sheets' words: no points, no report, as written; DQ keeps the athlete out of
// the places, which the others take by their totals.
TEST(ScoreCommand, ResultsSheetsWords) {
  ExpectRuns({{"every word in any case", kHeptathlon,
               CsvLines({"Name,100mH,HJ,200m", "A,13.5,dns, NM ", "B,DQ,6'0\",-", "C,13.5,NH,dnf",
                         "D,dsq,,", "E,14.5,Nh,"}),
               CsvLines({"Name,100mH,100mH points,HJ,HJ points,200m,200m points,Total,Place",
                         "A,13.5,1050,dns,, NM ,,1050,1", "B,DQ,,\"6'0\"\"\",1014,-,,1014,",
                         "C,13.5,1050,NH,,dnf,,1050,1", "D,dsq,,,,,,0,", "E,14.5,909,Nh,,,,909,3"}),
               "", 0}});
}

// A sheet scored before has its points, totals and place computed again where they stand,
// whatever their order; the columns it lacks are added as for any sheet.
TEST(ScoreCommand, ScoredSheetsAreScoredAgainInPlace) {
  const std::string meet = CsvLines({"Name,100m,LJ", "A,10.5,23'5\"", "B,10.6,"});
  const CliRun once = RunCli(kDecathlon, meet);
  ASSERT_EQ(once.status, 0) << once.err;
  const CliRun twice = RunCli(kDecathlon, once.out);
  EXPECT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(twice.out, once.out);

  ExpectRuns({
      {"old numbers, the summaries moved, a column of points in any case", kDecathlon,
       CsvLines(
           {"Place,Name,100m,total,LJ,lj POINTS,Notes", "9,A,10.5,1,23'5\",1,x", "9,B,10.6,1,,1"}),
       CsvLines({"Place,Name,100m,100m points,total,LJ,lj POINTS,Notes,Day 1,Day 2",
                 "1,A,10.5,975,1821,\"23'5\"\"\",846,x,1821,0", "2,B,10.6,952,952,,,,952,0"}),
       "", 0},
      {"a summary given twice", kDecathlon, CsvLines({"Name,100m,Total,Total", "A,10.5,1,1"}), "",
       "<stdin>:1:4: error: the column Total is given twice, in columns 3 and 4\n", 2},
      {"points of an event not in the sheet pass through", kHeptathlon,
       CsvLines({"Name,HJ,LJ points", "A,6'0\",5"}),
       CsvLines({"Name,HJ,HJ points,LJ points,Total,Place", "A,\"6'0\"\"\",1014,5,1014,1"}), "", 0},
  });
}

// Marks that no real performance scores are not scored; marks of few points are, with a
// warning; either gets the other units where they would give a real one.
TEST(ScoreCommand, MarksThatNoRealPerformanceScores) {
  ExpectRuns({
      {"US units", kDecathlon,
       CsvLines({"Name,100m,LJ,JT", "A,0,1000,200'", "B,10.5,7.45,60", "C,10.5,6.40,150'"}),
       CsvLines({"Name,100m,100m points,LJ,LJ points,JT,JT points,Total,Day 1,Day 2,Place",
                 "A,0,,1000,,200',752,752,0,752,3", "B,10.5,975,7.45,2,60,138,1115,977,138,2",
                 "C,10.5,975,6.40,0,150',526,1501,975,526,1"}),
       "<stdin>:2:2: error: 100m \"0\": 4,758 points, more than 1,400: not a mark of a real "
       "performance\n"
       "<stdin>:2:3: error: LJ \"1000\": 269,270 points, more than 1,400: not a mark of a real "
       "performance\n"
       "<stdin>:3:3: warning: LJ \"7.45\": 2 points, fewer than 100 (--units metric?)\n"
       "<stdin>:4:3: warning: LJ \"6.40\": 0 points, fewer than 100 (--units metric?)\n",
       1},
      {"metric units named by the program",
       {"score", "--edition", "Pentathlon-Metric"},
       CsvLines({"Name,LJ", "A,20", "B,6.40"}),
       CsvLines({"Name,LJ,LJ points,Total,Place", "A,20,,0,2", "B,6.40,975,975,1"}),
       "<stdin>:2:2: error: LJ \"20\": 7,286 points, more than 1,400: not a mark of a real "
       "performance (--edition pentathlon?)\n",
       1},
  });
}

TEST(ScoreCommand, RefusesInputsItCannotScore) {
  ExpectRuns({
      {"no input", kDecathlon, "", "", "cescore: <stdin>: no header line naming the events\n", 2},
      {"no event in the header", kDecathlon, CsvLines({"Name,Club", "A,B"}), "",
       "<stdin>:1: error: the header names no event of the decathlon, with its cells split at "
       "commas, semicolons or tabs; its events are 100m, LJ, SP, HJ, 400m, 110mH, DT, PV, JT, "
       "1500m\n",
       2},
      {"an event of another edition", kDecathlon, CsvLines({"Name,100mH"}), "",
       "<stdin>:1:2: error: 100mH is not an event of the decathlon; its events are 100m, LJ, SP, "
       "HJ, 400m, 110mH, DT, PV, JT, 1500m\n",
       2},
      {"a code given twice", kHeptathlon, CsvLines({"LJ,x,lj"}), "",
       "<stdin>:1:3: error: the code lj is given twice, in columns 1 and 3\n", 2},
      {"a quote never closed", kDecathlon, CsvLines({"Name,100m", "A,10.5", "B,\"10.5", "C,11"}),
       "", "<stdin>:3: error: a quoted cell begins on this line and is never closed\n", 2},
  });
}

}  // namespace
