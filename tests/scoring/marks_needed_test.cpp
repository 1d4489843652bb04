// The mark needed for a number of points, at the resolution results are measured in.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"
#include "scoring/step_marks.h"

namespace {

std::string Ascii(const std::string& text) {
  return std::string(text.begin(), text.end());
}

struct NeededCase {
  const char* program;
  int row;
  double points;
  std::string text;
};

std::ostream& operator<<(std::ostream& os, const NeededCase& c) {
  return os << c.program << " row " << c.row << " " << c.points;
}

class MarkNeededTest : public testing::TestWithParam<NeededCase> {};

TEST_P(MarkNeededTest, ShowsTheMark) {
  const NeededCase& c = GetParam();
  const Edition& edition = *FindEdition(c.program);
  EXPECT_EQ(Ascii(MarkNeeded(edition, edition.events[c.row], c.points)), Ascii(c.text));
}

INSTANTIATE_TEST_SUITE_P(Formats, MarkNeededTest,
                         testing::Values(
                             // Times to the hundredth, with minutes from 60 s on.
                             NeededCase{"tenscore-metric", 0, 1000, "10.39+"},
                             NeededCase{"women-decathlon", 0, 860, "12.49+"},
                             NeededCase{"indoor-heptathlon", 6, 955, "2:32.85+"},
                             NeededCase{"women-decathlon-metric", 9, 725, "5:15.87+"},
                             NeededCase{"pentathlon", 4, 913, "2:13.60+"},
                             NeededCase{"tenscore-metric", 4, 0, "1:22.00+"},
                             NeededCase{"tenscore-metric", 9, 0, "8:00.00+"},
                             // Metric field marks to the centimetre, jumps and throws alike.
                             NeededCase{"indoor-heptathlon-metric", 1, 1102, "8.16+"},
                             NeededCase{"pentathlon-metric", 2, 897, "15.54+"},
                             NeededCase{"women-decathlon-metric", 1, 776, "46.19+"},
                             NeededCase{"heptathlon-metric", 2, 0, "1.50+"},
                             // US field marks to the quarter inch.
                             NeededCase{"indoor-heptathlon", 1, 1102, "26' 9.25\"+"},
                             NeededCase{"indoor-heptathlon", 3, 833, " 6' 8\"+"},
                             NeededCase{"indoor-heptathlon", 5, 973, "17' 0.75\"+"},
                             NeededCase{"pentathlon", 1, 1129, " 6' 3.5\"+"},
                             NeededCase{"women-decathlon", 3, 836, "159'10.5\"+"},
                             // Fractions of points ask for the next whole point, far from where the
                             // formula alone would put them in an event of small A.
                             NeededCase{"women-decathlon-metric", 9, 0.8, "8:48.40+"},
                             NeededCase{"women-decathlon-metric", 9, 1, "8:48.40+"},
                             // Points of 0 or below, or none: the mark at B, worth 0.
                             NeededCase{"pentathlon", 3, 0, " 6'10.75\"+"},
                             NeededCase{"pentathlon", 3, -5, " 6'10.75\"+"},
                             // Beyond what any time earns: no time at all.
                             NeededCase{"pentathlon-metric", 0, 1e9, "0.00+"},
                             // The two first programs keep whole seconds and inches.
                             NeededCase{"tenscore", 0, 1000, "00:10+"},
                             NeededCase{"tenscore", 1, 0, " 7' 2\"+"},
                             NeededCase{"heptathlon", 6, 1000, "02:07+"}));

// The mark shown for every whole number of points, typed back, earns at least the points,
// and one step worse (0.01 s slower, 1 cm or a quarter inch shorter) earns fewer.
TEST(MarkNeededTest, TypedBackEarnsThePointsAndOneStepWorseFewer) {
  for (const CatalogEntry& entry : EditionCatalog()) {
    const Edition& edition = *entry.edition;
    if (edition.markResolution != MarkResolution::Measured) continue;
    const bool metric = edition.units == MarkUnits::Metric;
    for (int row = 0; row < edition.eventCount; ++row) {
      const EventSpec& spec = edition.events[row];
      for (int points = 1; points <= 1400; ++points) {
        const std::string text = MarkNeeded(edition, spec, points);
        const std::optional<double> mark = ReadMark(edition, spec, text);
        ASSERT_TRUE(mark.has_value()) << entry.program << " " << Ascii(text);
        ASSERT_GE(PointsFromPerformance(spec, *mark), points)
            << entry.program << " row " << row << " " << Ascii(text);
        // One step worse, in the unit of B, from the mark as read.
        const double step = spec.kind == Track ? 0.01
                            : metric           ? (spec.unit == StandardUnit::Centimetres ? 1 : 0.01)
                                     : (spec.unit == StandardUnit::Centimetres ? 0.635 : 0.00635);
        const double worse = spec.kind == Track ? *mark + step : *mark - step;
        ASSERT_LT(PointsFromPerformance(spec, worse), points)
            << entry.program << " row " << row << " " << Ascii(text);
      }
    }
  }
}

// The candidates for a mark needed are scored from their steps without their texts: the
// performance worked out equals the text's typed back, bit for bit, in every row, on every
// step of the first minutes and metres and on steps from the whole 32-bit range.
TEST(MarkNeededTest, StepsReadAsTheirTexts) {
  std::mt19937 random(20270102);
  for (const CatalogEntry& entry : EditionCatalog()) {
    const Edition& edition = *entry.edition;
    if (edition.markResolution != MarkResolution::Measured) continue;
    for (int row = 0; row < edition.eventCount; ++row) {
      const EventSpec& spec = edition.events[row];
      std::vector<std::int32_t> steps;
      for (std::int32_t k = 0; k <= 60000; ++k) steps.push_back(k);
      for (int i = 0; i < 20000; ++i) steps.push_back(static_cast<std::int32_t>(random() >> 1));
      steps.push_back(2147483647);
      for (const std::int32_t k : steps) {
        const std::string text = scoring_detail::StepsText(edition, spec, k);
        const std::optional<double> typedBack = ReadMark(edition, spec, text);
        ASSERT_TRUE(typedBack.has_value()) << text;
        ASSERT_EQ(scoring_detail::StepsPerformance(edition, spec, k), *typedBack)
            << entry.program << " row " << row << " " << text;
      }
    }
  }
}

}  // namespace
