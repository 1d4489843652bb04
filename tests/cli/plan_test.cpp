// cescore plan: the planned marks typed in reach the target, and one step worse each falls
// short; the answers for a target reached and one out of reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/plan_command.h"
#include "cli_run.h"
#include "scoring/edition_catalog.h"
#include "scoring/strict_mark.h"

namespace {

// The mark one step of the resolution worse: 0.01 s slower, 1 cm or a quarter inch shorter.
std::string OneStepWorse(const Edition& edition, const EventSpec& spec, const std::string& mark) {
  char text[32];
  if (spec.kind == Track) {
    int minutes = 0, seconds = 0, hundredths = 0;
    if (std::sscanf(mark.c_str(), "%d:%d.%d", &minutes, &seconds, &hundredths) != 3) {
      minutes = 0;
      EXPECT_EQ(std::sscanf(mark.c_str(), "%d.%d", &seconds, &hundredths), 2) << mark;
    }
    const int steps = (minutes * 60 + seconds) * 100 + hundredths + 1;
    std::snprintf(text, sizeof text, "%d:%02d.%02d", steps / 6000, steps / 100 % 60, steps % 100);
  } else if (edition.units == MarkUnits::Metric) {
    int metres = 0, centimetres = 0;
    EXPECT_EQ(std::sscanf(mark.c_str(), "%d.%d", &metres, &centimetres), 2) << mark;
    const int steps = metres * 100 + centimetres - 1;
    std::snprintf(text, sizeof text, "%d.%02d", steps / 100, steps % 100);
  } else {
    int feet = 0;
    double inches = 0;
    EXPECT_EQ(std::sscanf(mark.c_str(), "%d'%lf", &feet, &inches), 2) << mark;
    const int steps = feet * 48 + static_cast<int>(inches * 4 + 0.5) - 1;
    std::snprintf(text, sizeof text, "%d'%.2f\"", steps / 48, (steps % 48) / 4.0);
  }
  return text;
}

std::int32_t PointsOf(const Edition& edition, const EventSpec& spec, const std::string& mark) {
  const MarkScore score = ScoreMarkStrictly(edition, spec, mark);
  EXPECT_EQ(score.status, MarkStatus::Scored) << mark;
  return score.points;
}

TEST(Plan, PlannedMarksReachTheTargetAndOneStepWorseEachFallsShort) {
  for (const CatalogEntry& entry : EditionCatalog()) {
    const Edition& edition = *entry.edition;
    for (const std::int64_t target : {1, 2500, 5000, 6543, 8000, 9100, 1400 * edition.eventCount}) {
      for (const std::int64_t firstEvent : {std::int64_t{-1}, std::int64_t{873}}) {
        SCOPED_TRACE(std::string(entry.program) + " " + std::to_string(target));
        std::vector<std::int64_t> given(static_cast<std::size_t>(edition.eventCount), -1);
        given[0] = firstEvent;
        const Plan plan = MakePlan(edition, given, target);
        const std::int64_t left = edition.eventCount - (firstEvent < 0 ? 0 : 1);
        if (plan.outcome == Plan::Outcome::Reached) {
          EXPECT_GE(plan.scored, target);
          continue;
        }
        if (plan.outcome == Plan::Outcome::Unreachable) {
          EXPECT_GT(target - plan.scored, kMostPointsAnEvent * left);
          continue;
        }
        ASSERT_EQ(plan.marks.size(),
                  static_cast<std::size_t>(edition.eventCount - (firstEvent < 0 ? 0 : 1)));
        std::int64_t planned = plan.scored;
        std::int64_t worse = plan.scored;
        for (std::size_t i = 0; i < plan.marks.size(); ++i) {
          const int row = static_cast<int>(i) + (firstEvent < 0 ? 0 : 1);
          const EventSpec& spec = edition.events[row];
          const std::string& mark = plan.marks[i].mark;
          const std::int32_t points = PointsOf(edition, spec, mark);
          const std::int32_t worsePoints =
              PointsOf(edition, spec, OneStepWorse(edition, spec, mark));
          EXPECT_GE(points, plan.pointsEach) << mark;
          EXPECT_LT(worsePoints, plan.pointsEach) << OneStepWorse(edition, spec, mark);
          planned += points;
          worse += worsePoints;
        }
        EXPECT_GE(planned, target);
        EXPECT_LT(worse, target);
      }
    }
  }
}

TEST(Plan, SaysWhatItPlans) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"plan", "--edition", "heptathlon", "--target", "6000", "100mH=13.5", "HJ=6'0\""},
       "100mH  13.5       1050 points\n"
       "HJ     6'0\"       1014 points\n"
       "2064 points scored, 3936 to go: 788 points in each event left.\n"
       "SP     45' 7.5\"\n"
       "200m   26.11\n"
       "LJ     19' 0.25\"\n"
       "JT     151' 8.75\"\n"
       "800m   2:22.67\n"},
      {{"plan", "--edition", "heptathlon", "--target", "1000", "100mH=13.5"},
       "100mH  13.5       1050 points\n"
       "The target of 1000 points is reached: 1050 points scored.\n"},
      {{"plan", "--edition", "decathlon", "--target", "14001"},
       "The target of 14001 points cannot be reached with at most 1,400 points an event: 0 "
       "points scored, 14001 to go in 10 events.\n"},
      {{"plan", "--edition", "pentathlon", "--target", "5000", "60mH=8.5", "HJ=5'10\"", "SP=40'",
        "LJ=20'", "800m=2:20"},
       "60mH   8.5        1017 points\n"
       "HJ     5'10\"       951 points\n"
       "SP     40'         674 points\n"
       "LJ     20'         879 points\n"
       "800m   2:20        824 points\n"
       "The target of 5000 points is not reached, and every event has its mark: 4345 points "
       "scored.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[4]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// A mark of few points is planned with, and warned of; a results sheet's word is an event
// done without points.
TEST(Plan, WarnsOfFewPointsAndTakesTheSheetsWords) {
  const CliRun run = RunCli(
      {"plan", "--edition", "heptathlon", "--target", "6000", "100mH=13.5", "LJ=6.1", "HJ=NM"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "cescore plan: warning: LJ: \"6.1\": 0 points, fewer than 100 (--units "
            "metric?)\n");
  EXPECT_EQ(run.out,
            "100mH  13.5       1050 points\n"
            "HJ     NM            0 points\n"
            "LJ     6.1           0 points\n"
            "1050 points scored, 4950 to go: 1238 points in each event left.\n"
            "SP     67' 6\"\n"
            "200m   21.46\n"
            "JT     227' 5.75\"\n"
            "800m   1:52.43\n");
}

}  // namespace
