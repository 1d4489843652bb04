// Marks that are no marks, typed into the real program: the to-points button empties the
// points cell and the hint line under the total says why; a mark in the wrong unit is scored
// and told. Built into every program's test; each program runs the cases of its edition.
#include <gtest/gtest.h>

#include <string>

#include "app/program/app_shell.h"
#include "tests/e2e/program_harness.h"

namespace {

constexpr int kPerformance = 1, kToPerformance = 2, kToPoints = 3, kPoints = 4;
constexpr std::uint32_t kGrey = 0xF5F5F5, kHintRed = 0xB00000;

struct WrongMark {
  const Edition* edition;
  int row;
  std::u16string typed;
  std::u16string points;  // what the points cell shows afterwards
  std::u16string hint;
};

const WrongMark kWrongMarks[] = {
    {&kPentathlonEdition, 0, u"x8.45", u"", u"x8.45: not a mark"},
    {&kPentathlonEdition, 1, u"5,10", u"", u"5,10: a comma for the decimal point"},
    {&kPentathlonEdition, 2, u"45'13\"", u"", u"45'13\": inches of 12 or more"},
    {&kPentathlonEdition, 4, u"2:75", u"", u"2:75: seconds of 60 or more"},
    {&kPentathlonEdition, 3, u"21'7.5\"h", u"", u"21'7.5\"h: a unit or letters after the mark"},
    {&kDecathlonMetricEdition, 1, u"7,80", u"", u"7,80: a comma for the decimal point"},
    {&kDecathlonMetricEdition, 4, u"48.1.5", u"", u"48.1.5: not a mark"},
    {&kDecathlonMetricEdition, 2, u"15m", u"", u"15m: a unit or letters after the mark"},
    {&kHeptathlonMetricEdition, 1, u"1.80 1.83", u"", u"1.80 1.83: two marks in one cell"},
    {&kWomenDecathlonEdition, 1, u"4:05", u"", u"4:05: minutes and seconds in a jump or throw"},
    {&kIndoorHeptathlonEdition, 6, u"2'30", u"", u"2'30: feet and inches in a timed event"},
    {&kIndoorHeptathlonMetricEdition, 0, u"abc", u"", u"abc: not a mark"},
    {&kWomenDecathlonMetricEdition, 0, u"12,5", u"", u"12,5: a comma for the decimal point"},
    {&kDecathlonEdition, 0, u"10,5", u"", u"10,5: a comma for the decimal point"},
    {&kDecathlonEdition, 1, u"6.40", u"0", u"6.40 ft: 0 points"},
    {&kDecathlonEdition, 0, u"1.05", u"4267", u"1.05 s: 4267 points"},
    {&kHeptathlonEdition, 2, u"45'13\"", u"", u"45'13\": inches of 12 or more"},
    {&kHeptathlonEdition, 4, u"6.40", u"0", u"6.40 ft: 0 points"},
    {&kPentathlonMetricEdition, 3, u"21", u"7867", u"21 m: 7867 points"},
};

HWND HintLine(ProgramRun& run) {
  return run.ControlAt(10, 200);
}

// Pixels of the hint line's place that are not the background, and those of the hint's red.
struct Ink {
  int pixels = 0;
  int red = 0;
};
Ink HintInk(ProgramRun& run) {
  Ink ink;
  for (int y = 190 + 26; y < 220 + 26; ++y) {
    for (int x = 3; x < 237; ++x) {
      const std::uint32_t pixel = run.Screen().Pixel(x, y);
      ink.pixels += pixel != kGrey;
      ink.red += pixel == kHintRed;
    }
  }
  return ink;
}

TEST(WrongMarks, AreToldOnTheHintLineWithTheirPointsCellEmpty) {
  int cases = 0;
  for (const WrongMark& c : kWrongMarks) {
    if (c.edition != &ProgramEdition()) continue;
    ++cases;
    SCOPED_TRACE(Narrow(c.typed));
    ProgramRun run;
    run.TypeInto(c.row, kPoints, u"900");
    run.TypeInto(c.row, kPerformance, c.typed);
    run.Press(c.row, kToPoints);
    EXPECT_EQ(Narrow(TextOf(run.Cell(c.row, kPoints))), Narrow(c.points));
    EXPECT_EQ(Narrow(TextOf(run.Cell(c.row, kPerformance))), Narrow(c.typed));
    EXPECT_EQ(Narrow(TextOf(HintLine(run))), Narrow(c.hint));
    EXPECT_GT(HintInk(run).pixels, 60) << "the hint is drawn";
    EXPECT_GT(HintInk(run).red, 0) << "in its red";
    EXPECT_EQ(Narrow(TextOf(run.TotalValue())), c.points.empty() ? "0" : Narrow(c.points));

    // An edit of the cell takes the hint away, and the line is background again.
    run.TypeInto(c.row, kPerformance, u"");
    run.Key(VK_BACK);
    EXPECT_EQ(TextOf(HintLine(run)), u"");
    run.Press(c.row, kToPerformance);  // the keypad goes down, no new hint comes
    EXPECT_EQ(HintInk(run).pixels, 0);
  }
  if (cases == 0) GTEST_SKIP() << "no wrong marks listed for this program";
}

TEST(WrongMarks, PointsThatAreNoNumberAreToldToo) {
  ProgramRun run;
  run.TypeInto(0, kPerformance, u"12.0");
  run.TypeInto(0, kPoints, u"9OO");
  run.Press(0, kToPerformance);
  EXPECT_EQ(TextOf(run.Cell(0, kPerformance)), u"");
  EXPECT_EQ(Narrow(TextOf(HintLine(run))), "9OO: not a number of points");
  run.Press(0, kToPoints);  // the next press takes the hint away
  EXPECT_EQ(TextOf(HintLine(run)), u"");
}

}  // namespace
