#include "scoring/edition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExpectedRow {
  std::u16string label;
  EventKind kind;
  double a, b, c;
  StandardUnit unit;
};

void ExpectEvents(const Edition& edition, const std::vector<ExpectedRow>& rows) {
  ASSERT_EQ(edition.eventCount, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const EventSpec& spec = edition.events[i];
    EXPECT_EQ(std::u16string(spec.label), rows[i].label);
    EXPECT_EQ(spec.kind, rows[i].kind);
    // The nearest doubles of the decimal coefficients: exact equality.
    EXPECT_EQ(spec.a, rows[i].a);
    EXPECT_EQ(spec.b, rows[i].b);
    EXPECT_EQ(spec.c, rows[i].c);
    EXPECT_EQ(spec.unit, rows[i].unit);
    const std::u16string suffix = spec.kind == Track ? u" (sec)" : u" (ft)";
    EXPECT_TRUE(rows[i].label.ends_with(suffix));
  }
}

using U = StandardUnit;

TEST(EditionTest, DecathlonRecord) {
  const Edition& e = kDecathlonEdition;
  EXPECT_EQ(std::u16string(e.title), u"Tenscore - US");
  EXPECT_EQ(std::u16string(e.logFileName), u"tenscore.txt");
  EXPECT_EQ(e.rowsPerPage, 7);
  EXPECT_TRUE(e.hasPageToggle);
  ExpectEvents(e, {
                      {u"100 m (sec)", Track, 25.4347, 18, 1.81, U::Seconds},
                      {u"Long jump (ft)", Field, 0.14354, 220, 1.4, U::Centimetres},
                      {u"Shot put (ft)", Field, 51.39, 1.5, 1.05, U::Metres},
                      {u"High jump (ft)", Field, 0.8465, 75, 1.42, U::Centimetres},
                      {u"400 m (sec)", Track, 1.53775, 82, 1.81, U::Seconds},
                      {u"110 m hurdles (sec)", Track, 5.74352, 28.5, 1.92, U::Seconds},
                      {u"Discus throw (ft)", Field, 12.91, 4, 1.1, U::Metres},
                      {u"Pole vault (ft)", Field, 0.2797, 100, 1.35, U::Centimetres},
                      {u"Javelin Throw (ft)", Field, 10.14, 7, 1.08, U::Metres},
                      {u"1500 m (sec)", Track, 0.03768, 480, 1.85, U::Seconds},
                  });
}

TEST(EditionTest, HeptathlonRecord) {
  const Edition& e = kHeptathlonEdition;
  EXPECT_EQ(std::u16string(e.title), u"Sevenscore - US");
  EXPECT_EQ(std::u16string(e.logFileName), u"heptathlon.txt");
  EXPECT_EQ(e.rowsPerPage, 7);
  EXPECT_FALSE(e.hasPageToggle);
  ExpectEvents(e, {
                      {u"100 m hurdles (sec)", Track, 9.23076, 26.7, 1.835, U::Seconds},
                      {u"High jump (ft)", Field, 1.84523, 75, 1.348, U::Centimetres},
                      {u"Shot put (ft)", Field, 56.0211, 1.5, 1.05, U::Metres},
                      {u"200 m (sec)", Track, 4.99087, 42.5, 1.81, U::Seconds},
                      {u"Long jump (ft)", Field, 0.188807, 210, 1.41, U::Centimetres},
                      {u"Javelin throw (ft)", Field, 15.9803, 3.8, 1.04, U::Metres},
                      {u"800 m (sec)", Track, 0.11193, 254, 1.88, U::Seconds},
                  });
}

}  // namespace
