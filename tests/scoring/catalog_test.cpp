#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/edition_catalog.h"

namespace {

struct Record {
  std::string program;
  std::u16string title;
  std::u16string logFileName;
  int rowsPerPage;
  bool hasPageToggle;
  MarkUnits units;
  MarkResolution resolution;
  std::vector<std::u16string> labels;
  int dayOneEvents;  // the decathlons' results have day subtotals
};

const std::vector<std::u16string> kDecathlon = {
    u"100 m (sec)",        u"Long jump (ft)",      u"Shot put (ft)",     u"High jump (ft)",
    u"400 m (sec)",        u"110 m hurdles (sec)", u"Discus throw (ft)", u"Pole vault (ft)",
    u"Javelin Throw (ft)", u"1500 m (sec)"};
const std::vector<std::u16string> kHeptathlon = {
    u"100 m hurdles (sec)", u"High jump (ft)",     u"Shot put (ft)", u"200 m (sec)",
    u"Long jump (ft)",      u"Javelin throw (ft)", u"800 m (sec)"};
const std::vector<std::u16string> kPentathlon = {
    u"60 m hurdles (sec)", u"High jump (ft)", u"Shot put (ft)", u"Long jump (ft)", u"800 m (sec)"};
const std::vector<std::u16string> kIndoorHeptathlon = {
    u"60 m (sec)",         u"Long jump (ft)",  u"Shot put (ft)", u"High jump (ft)",
    u"60 m hurdles (sec)", u"Pole vault (ft)", u"1000 m (sec)"};
const std::vector<std::u16string> kWomenDecathlon = {
    u"100 m (sec)",    u"Discus throw (ft)",   u"Pole vault (ft)", u"Javelin throw (ft)",
    u"400 m (sec)",    u"100 m hurdles (sec)", u"Long jump (ft)",  u"Shot put (ft)",
    u"High jump (ft)", u"1500 m (sec)"};

// The metric twin of a US table: field rows are labelled in metres.
std::vector<std::u16string> Metric(std::vector<std::u16string> labels) {
  for (std::u16string& label : labels) {
    if (label.ends_with(u" (ft)")) label.replace(label.size() - 4, 4, u"(m)");
  }
  return labels;
}

using R = MarkResolution;
using MU = MarkUnits;

const std::vector<Record> kRecords = {
    {"tenscore", u"Tenscore - US", u"tenscore.txt", 7, true, MU::US, R::Whole, kDecathlon, 5},
    {"heptathlon", u"Sevenscore - US", u"heptathlon.txt", 7, false, MU::US, R::Whole, kHeptathlon,
     0},
    {"pentathlon", u"Fivescore - US", u"pentathlon.txt", 7, false, MU::US, R::Measured, kPentathlon,
     0},
    {"indoor-heptathlon", u"Sevenscore Indoor - US", u"indoor-heptathlon.txt", 7, false, MU::US,
     R::Measured, kIndoorHeptathlon, 0},
    {"women-decathlon", u"Tenscore Women - US", u"women-decathlon.txt", 7, true, MU::US,
     R::Measured, kWomenDecathlon, 5},
    {"tenscore-metric", u"Tenscore - Metric", u"tenscore-metric.txt", 7, true, MU::Metric,
     R::Measured, Metric(kDecathlon), 5},
    {"heptathlon-metric", u"Sevenscore - Metric", u"heptathlon-metric.txt", 7, false, MU::Metric,
     R::Measured, Metric(kHeptathlon), 0},
    {"pentathlon-metric", u"Fivescore - Metric", u"pentathlon-metric.txt", 7, false, MU::Metric,
     R::Measured, Metric(kPentathlon), 0},
    {"indoor-heptathlon-metric", u"Sevenscore Indoor - Metric", u"indoor-heptathlon-metric.txt", 7,
     false, MU::Metric, R::Measured, Metric(kIndoorHeptathlon), 0},
    {"women-decathlon-metric", u"Tenscore Women - Metric", u"women-decathlon-metric.txt", 7, true,
     MU::Metric, R::Measured, Metric(kWomenDecathlon), 5},
};

TEST(EditionCatalogTest, HoldsTheTenRecordsInOrder) {
  const auto catalog = EditionCatalog();
  ASSERT_EQ(catalog.size(), kRecords.size());
  for (std::size_t i = 0; i < kRecords.size(); ++i) {
    const Record& r = kRecords[i];
    SCOPED_TRACE(r.program);
    EXPECT_EQ(catalog[i].program, r.program);
    const Edition& e = *catalog[i].edition;
    EXPECT_EQ(std::u16string(e.title), r.title);
    EXPECT_EQ(std::u16string(e.logFileName), r.logFileName);
    EXPECT_EQ(e.rowsPerPage, r.rowsPerPage);
    EXPECT_EQ(e.hasPageToggle, r.hasPageToggle);
    EXPECT_EQ(e.hasPageToggle, e.eventCount > e.rowsPerPage);
    EXPECT_EQ(e.units, r.units);
    EXPECT_EQ(e.markResolution, r.resolution);
    EXPECT_EQ(e.dayOneEvents, r.dayOneEvents);
    ASSERT_EQ(e.eventCount, static_cast<int>(r.labels.size()));
    for (int row = 0; row < e.eventCount; ++row) {
      EXPECT_EQ(std::u16string(e.events[row].label), r.labels[row]) << row;
      EXPECT_EQ(e.events[row].kind, r.labels[row].ends_with(u"(sec)") ? Track : Field) << row;
    }
    EXPECT_EQ(FindEdition(r.program), &e);
  }
  EXPECT_EQ(FindEdition("decathlon"), nullptr);
  EXPECT_EQ(FindEdition(""), nullptr);
}

// Each metric edition scores exactly as its US twin: the same coefficients row by row.
TEST(EditionCatalogTest, MetricTwinsShareTheirCoefficients) {
  const auto catalog = EditionCatalog();
  for (std::size_t i = 0; i < 5; ++i) {
    const Edition& us = *catalog[i].edition;
    const Edition& metric = *catalog[i + 5].edition;
    ASSERT_EQ(us.eventCount, metric.eventCount);
    for (int row = 0; row < us.eventCount; ++row) {
      const EventSpec& u = us.events[row];
      const EventSpec& m = metric.events[row];
      EXPECT_TRUE(u.a == m.a && u.b == m.b && u.c == m.c && u.unit == m.unit &&
                  u.handTimeHundredths == m.handTimeHundredths)
          << catalog[i].program << " row " << row;
    }
  }
}

struct Coefficients {
  const Edition* edition;
  int row;
  double a, b, c;
  StandardUnit unit;
  int handTimeHundredths;
};

using U = StandardUnit;

// The events the two first editions did not hold, and the hand-time class of every track row
// of every discipline.
TEST(EditionCatalogTest, NewEventsAndHandTimeCorrections) {
  const Coefficients cases[] = {
      {&kWomenDecathlonEdition, 0, 17.857, 21, 1.81, U::Seconds, 24},
      {&kWomenDecathlonEdition, 1, 12.3311, 3, 1.1, U::Metres, 0},
      {&kWomenDecathlonEdition, 2, 0.44125, 100, 1.35, U::Centimetres, 0},
      {&kWomenDecathlonEdition, 3, 15.9803, 3.8, 1.04, U::Metres, 0},
      {&kWomenDecathlonEdition, 4, 1.34285, 91.7, 1.81, U::Seconds, 14},
      {&kWomenDecathlonEdition, 5, 9.23076, 26.7, 1.835, U::Seconds, 24},
      {&kWomenDecathlonEdition, 9, 0.02883, 535, 1.88, U::Seconds, 0},
      {&kIndoorHeptathlonEdition, 0, 58.015, 11.5, 1.81, U::Seconds, 24},
      {&kIndoorHeptathlonEdition, 1, 0.14354, 220, 1.4, U::Centimetres, 0},
      {&kIndoorHeptathlonEdition, 4, 20.5173, 15.5, 1.92, U::Seconds, 24},
      {&kIndoorHeptathlonEdition, 5, 0.2797, 100, 1.35, U::Centimetres, 0},
      {&kIndoorHeptathlonEdition, 6, 0.08713, 305.5, 1.85, U::Seconds, 0},
      {&kPentathlonEdition, 0, 20.0479, 17, 1.835, U::Seconds, 24},
      {&kPentathlonEdition, 1, 1.84523, 75, 1.348, U::Centimetres, 0},
      {&kPentathlonEdition, 4, 0.11193, 254, 1.88, U::Seconds, 0},
      {&kDecathlonEdition, 0, 25.4347, 18, 1.81, U::Seconds, 24},
      {&kDecathlonEdition, 4, 1.53775, 82, 1.81, U::Seconds, 14},
      {&kDecathlonEdition, 5, 5.74352, 28.5, 1.92, U::Seconds, 24},
      {&kDecathlonEdition, 9, 0.03768, 480, 1.85, U::Seconds, 0},
      {&kHeptathlonEdition, 0, 9.23076, 26.7, 1.835, U::Seconds, 24},
      {&kHeptathlonEdition, 3, 4.99087, 42.5, 1.81, U::Seconds, 24},
      {&kHeptathlonEdition, 6, 0.11193, 254, 1.88, U::Seconds, 0},
  };
  for (const Coefficients& c : cases) {
    const EventSpec& spec = c.edition->events[c.row];
    SCOPED_TRACE(
        std::string(spec.label, spec.label + std::char_traits<char16_t>::length(spec.label)));
    EXPECT_EQ(spec.a, c.a);
    EXPECT_EQ(spec.b, c.b);
    EXPECT_EQ(spec.c, c.c);
    EXPECT_EQ(spec.unit, c.unit);
    EXPECT_EQ(spec.handTimeHundredths, c.handTimeHundredths);
  }
}

}  // namespace
