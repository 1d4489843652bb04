// Each of the newer programs through the whole program on the headless screen: its title, its
// rows, the page toggle where it has one, the marks needed at the resolution of results, hand
// times, and File > Save into its own log. Built once per program; PROGRAM_NAME names it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program/app_shell.h"
#include "app/program/resource_ids.h"
#include "handheld/resource_module.h"
#include "resources/resource_formats.h"
#include "tests/e2e/program_harness.h"

namespace {

constexpr int kLabel = 0, kPerformance = 1, kToPerformance = 2, kToPoints = 3, kPoints = 4;
constexpr WORD kBitmapType = 2;  // RT_BITMAP

// A mark typed into a row: the points it earns, and what the to-performance button then shows
// for those points.
struct RowMark {
  int row;
  std::u16string label;
  std::u16string mark;
  std::u16string points;
  std::u16string needed;
};

struct Expected {
  const char* program;
  std::u16string title;
  std::string logFileName;
  int rows;
  std::u16string lastLabel;
  bool hasPageToggle;
  RowMark track;            // row 0
  std::u16string handTime;  // typed into row 0 after the track mark
  std::u16string handPoints;
  RowMark field;
};

const Expected kPrograms[] = {
    {"pentathlon",
     u"Fivescore - US",
     "pentathlon.txt",
     5,
     u"800 m (sec)",
     false,
     {0, u"60 m hurdles (sec)", u"8.23", u"1077", u"8.23+"},
     u"8.23h",
     u"1008",
     {3, u"Long jump (ft)", u"21'7.5\"", u"1037", u"21' 7.5\"+"}},
    {"pentathlon-metric",
     u"Fivescore - Metric",
     "pentathlon-metric.txt",
     5,
     u"800 m (sec)",
     false,
     {0, u"60 m hurdles (sec)", u"8.23", u"1077", u"8.23+"},
     u"8.23h",
     u"1008",
     {3, u"Long jump (m)", u"6.59", u"1036", u"6.59+"}},
    {"indoor-heptathlon",
     u"Sevenscore Indoor - US",
     "indoor-heptathlon.txt",
     7,
     u"1000 m (sec)",
     false,
     {0, u"60 m (sec)", u"6.79", u"958", u"6.79+"},
     u"6.79h",
     u"868",
     {5, u"Pole vault (ft)", u"17'0.75", u"973", u"17' 0.75\"+"}},
    {"indoor-heptathlon-metric",
     u"Sevenscore Indoor - Metric",
     "indoor-heptathlon-metric.txt",
     7,
     u"1000 m (sec)",
     false,
     {0, u"60 m (sec)", u"6.79", u"958", u"6.79+"},
     u"6.79h",
     u"868",
     {5, u"Pole vault (m)", u"5.20", u"972", u"5.20+"}},
    {"women-decathlon",
     u"Tenscore Women - US",
     "women-decathlon.txt",
     10,
     u"1500 m (sec)",
     true,
     {0, u"100 m (sec)", u"12.49", u"860", u"12.49+"},
     u"12.49h",
     u"815",
     {1, u"Discus throw (ft)", u"151'6.5", u"776", u"151' 6.5\"+"}},
    {"women-decathlon-metric",
     u"Tenscore Women - Metric",
     "women-decathlon-metric.txt",
     10,
     u"1500 m (sec)",
     true,
     {0, u"100 m (sec)", u"12.49", u"860", u"12.49+"},
     u"12.49h",
     u"815",
     {1, u"Discus throw (m)", u"46.19", u"776", u"46.19+"}},
    {"tenscore-metric",
     u"Tenscore - Metric",
     "tenscore-metric.txt",
     10,
     u"1500 m (sec)",
     true,
     {0, u"100 m (sec)", u"10.55", u"963", u"10.55+"},
     u"10.55h",
     u"897",
     {2, u"Shot put (m)", u"16.00", u"851", u"15.99+"}},
    {"heptathlon-metric",
     u"Sevenscore - Metric",
     "heptathlon-metric.txt",
     7,
     u"800 m (sec)",
     false,
     {0, u"100 m hurdles (sec)", u"12.69", u"1172", u"12.69+"},
     u"12.69h",
     u"1133",
     {2, u"Shot put (m)", u"15.80", u"915", u"15.80+"}},
};

const Expected& ThisProgram() {
  for (const Expected& e : kPrograms) {
    if (std::strcmp(e.program, PROGRAM_NAME) == 0) return e;
  }
  ADD_FAILURE() << "no expectations for " << PROGRAM_NAME;
  return kPrograms[0];
}

std::u16string Wide(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

void ScoreAndInvert(ProgramRun& run, const RowMark& m) {
  SCOPED_TRACE(Narrow(m.label));
  EXPECT_EQ(TextOf(run.Cell(m.row, kLabel)), m.label);
  run.TypeInto(m.row, kPerformance, m.mark);
  run.Press(m.row, kToPoints);
  EXPECT_EQ(TextOf(run.Cell(m.row, kPoints)), m.points);
  run.Press(m.row, kToPerformance);
  EXPECT_EQ(TextOf(run.Cell(m.row, kPerformance)), m.needed);
}

TEST(EditionProgram, ShowsItsTitleAndRows) {
  const Expected& e = ThisProgram();
  ProgramRun run;
  EXPECT_EQ(TextOf(MainWindow), e.title);
  EXPECT_EQ(run.Screen().Title(), e.title);
  ASSERT_EQ(ProgramEdition().eventCount, e.rows);
  EXPECT_EQ(TextOf(run.Cell(0, kLabel)), e.track.label);
  EXPECT_EQ(TextOf(run.Cell(e.field.row, kLabel)), e.field.label);
  EXPECT_EQ(TextOf(run.Cell(e.rows - 1, kLabel)), e.lastLabel);
  for (int row = 0; row < e.rows; ++row) {
    EXPECT_EQ(IsWindowVisible(run.Cell(row, kLabel)) != 0, row < 7) << row;
  }
  EXPECT_EQ(run.Toggle() != nullptr, e.hasPageToggle);
  run.Screen().SavePng(std::string(e.program) + "_sheet.png");
}

TEST(EditionProgram, PageToggleShowsTheLastRowsWhereThereIsOne) {
  const Expected& e = ThisProgram();
  ProgramRun run;
  run.TypeInto(0, kPoints, u"800");
  run.TapPageToggle();
  if (!e.hasPageToggle) {
    // Nothing lies there to press: every row stays, the total comes with the next press.
    for (int row = 0; row < e.rows; ++row) EXPECT_TRUE(IsWindowVisible(run.Cell(row, kLabel)));
    EXPECT_EQ(TextOf(run.TotalValue()), u"0");
    return;
  }
  EXPECT_EQ(TextOf(run.Toggle()), u"<");
  for (int row = 0; row < e.rows; ++row) {
    EXPECT_EQ(IsWindowVisible(run.Cell(row, kLabel)) != 0, row >= 7) << row;
  }
  EXPECT_EQ(TextOf(run.Cell(9, kLabel)), e.lastLabel);
  run.TypeInto(9, kPerformance, u"5:00");
  run.Press(9, kToPoints);
  const std::u16string lastPoints = TextOf(run.Cell(9, kPoints));
  EXPECT_FALSE(lastPoints.empty());
  EXPECT_EQ(TextOf(run.TotalValue()), Wide(800 + std::stoi(Narrow(lastPoints))));
  run.Screen().SavePng(std::string(e.program) + "_second_page.png");
  run.TapPageToggle();
  EXPECT_EQ(TextOf(run.Toggle()), u">");
  EXPECT_TRUE(IsWindowVisible(run.Cell(0, kLabel)));
  EXPECT_FALSE(IsWindowVisible(run.Cell(9, kLabel)));
}

// The box shows the program's own picture from its top, under the program's title.
TEST(EditionProgram, AboutBoxShowsItsOwnPicture) {
  const Expected& e = ThisProgram();
  ProgramRun run;
  run.TapMenu("Help", "About");
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  EXPECT_EQ(run.Screen().Title(), e.title);
  run.Screen().SavePng(std::string(e.program) + "_about.png");

  const auto bytes =
      handheld::FindResourceBytes(handheld::InstanceOf(ProgramResources()), kBitmapType, IDB_ABOUT);
  ASSERT_TRUE(bytes);
  const auto picture = handheld::ReadDib(*bytes);
  ASSERT_TRUE(picture);
  RECT place;
  GetWindowRect(box, &place);
  const handheld::Framebuffer frame = run.Screen().Frame();
  // The band with the program's name and discipline, above the box's button.
  int differing = 0;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < place.right - place.left; ++x) {
      differing +=
          frame.At(place.left + x, place.top + y) != picture->pixels[y * picture->width + x];
    }
  }
  EXPECT_EQ(differing, 0);
  run.Key(VK_RETURN);
  EXPECT_FALSE(IsWindow(box));
}

std::string Block(const std::string& date, const std::vector<std::string>& lines) {
  std::string block;
  for (const std::string& line : lines) block += date + "," + line + "\r\n";
  return block;
}

TEST(EditionProgram, ScoresMarksAndHandTimesAndSavesToItsOwnLog) {
  const Expected& e = ThisProgram();
  const std::filesystem::path log = BesideThisProgram(e.logFileName);
  std::filesystem::remove(log);
  ProgramRun run;
  ScoreAndInvert(run, e.track);
  ScoreAndInvert(run, e.field);
  // Over the mark needed that the cell shows now.
  run.TypeInto(0, kPerformance, u"");
  run.Key(VK_END);
  for (std::size_t i = 0; i < e.track.needed.size(); ++i) run.Key(VK_BACK);
  run.Type(e.handTime);
  run.Press(0, kToPoints);
  EXPECT_EQ(TextOf(run.Cell(0, kPoints)), e.handPoints);
  run.Screen().SavePng(std::string(e.program) + "_marks.png");
  const int total = std::stoi(Narrow(e.handPoints)) + std::stoi(Narrow(e.field.points));
  EXPECT_EQ(TextOf(run.TotalValue()), Wide(total));

  const std::string before = LogDateField();
  run.TapMenu("File", "Save");
  const std::string after = LogDateField();
  HWND box = GetActiveWindow();
  ASSERT_NE(box, MainWindow);
  EXPECT_EQ(TextOf(box), e.title);
  run.Key(VK_RETURN);

  // The log keeps the texts as they stand in the cells: the hand time as typed.
  const auto quoted = [](const std::u16string& text) { return "\"" + Narrow(text) + "\""; };
  const std::vector<std::string> lines = {
      quoted(e.track.label) + "," + quoted(e.handTime) + "," + quoted(e.handPoints),
      quoted(e.field.label) + "," + quoted(e.field.needed) + "," + quoted(e.field.points),
      "\"******** Total points (so far) ********\",\"" + std::to_string(total) + "\""};
  const std::string saved = ReadFileBytes(log);
  EXPECT_TRUE(saved == Block(before, lines) || saved == Block(after, lines)) << saved;
  std::filesystem::remove(log);
}

}  // namespace
