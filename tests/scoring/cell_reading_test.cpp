#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"
#include "tests/scoring/row_case_names.h"
#include "tests/support/case_names.h"

namespace {

using F = PerformanceForm;

struct ReadingCase {
  std::string text;
  double value;
  PerformanceForm form;
  bool hasDigit;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
  case_names::PrintBytes(c.text, *out);
}

class ReadPerformanceTextTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadPerformanceTextTest, ReadsValueFormAndDigit) {
  const ReadingCase& c = GetParam();
  const PerformanceReading r = ReadPerformanceText(c.text);
  EXPECT_DOUBLE_EQ(r.value, c.value);
  EXPECT_EQ(r.form, c.form);
  EXPECT_EQ(r.hasDigit, c.hasDigit);
  EXPECT_EQ(ParsePerformance(c.text), r.value);
  EXPECT_EQ(ParsePerformance(c.text.c_str()), r.value);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadPerformanceTextTest,
    testing::Values(
        // Plain decimals, as atof reads them.
        ReadingCase{"10.5", 10.5, F::Plain, true}, ReadingCase{"  7.25", 7.25, F::Plain, true},
        ReadingCase{"12abc", 12, F::Plain, true}, ReadingCase{"-3", -3, F::Plain, true},
        ReadingCase{"+.5", 0.5, F::Plain, true}, ReadingCase{"5.", 5, F::Plain, true},
        ReadingCase{"2.5e1x", 25, F::Plain, true}, ReadingCase{"7e", 7, F::Plain, true},
        ReadingCase{"7e+", 7, F::Plain, true},
        // atof's extensions of later C libraries are no decimals here.
        ReadingCase{"0x1A", 0, F::Plain, true}, ReadingCase{"inf", 0, F::Plain, false},
        ReadingCase{"nan", 0, F::Plain, false},
        // Minutes and seconds; the seconds keep their fraction.
        ReadingCase{"4:05", 245, F::MinutesSeconds, true},
        ReadingCase{"4:05.3", 245.3, F::MinutesSeconds, true},
        ReadingCase{"4.5:00", 270, F::MinutesSeconds, true},
        ReadingCase{"1:02:03", 62, F::MinutesSeconds, true},
        ReadingCase{":30", 1830, F::MinutesSeconds, true},
        ReadingCase{"::5", 300, F::MinutesSeconds, true},
        ReadingCase{"04:05+", 245, F::MinutesSeconds, true},
        ReadingCase{"1: 5", 65, F::MinutesSeconds, true},
        // Feet and inches; the inches keep their fraction, the inch mark ends them.
        ReadingCase{"23'5\"", 281, F::FeetInches, true},
        ReadingCase{"23'5", 281, F::FeetInches, true},
        ReadingCase{"23' 5\"", 281, F::FeetInches, true},
        ReadingCase{"5'", 60, F::FeetInches, true}, ReadingCase{"'5\"", 65, F::FeetInches, true},
        ReadingCase{"5'3.5\"", 63.5, F::FeetInches, true},
        ReadingCase{"5.5'3", 69, F::FeetInches, true},
        ReadingCase{" 5'11\"+", 71, F::FeetInches, true},
        // Both separators: a plain number.
        ReadingCase{"1:2'3", 1, F::Plain, true},
        // No digit at all: no mark.
        ReadingCase{"", 0, F::Plain, false}, ReadingCase{"   ", 0, F::Plain, false},
        ReadingCase{"abc", 0, F::Plain, false}, ReadingCase{".", 0, F::Plain, false},
        ReadingCase{":", 0, F::MinutesSeconds, false},
        ReadingCase{"::", 0, F::MinutesSeconds, false}, ReadingCase{"'", 0, F::FeetInches, false},
        // A digit anywhere is a mark, even one atof does not reach.
        ReadingCase{"abc1", 0, F::Plain, true}, ReadingCase{"0", 0, F::Plain, true}));

// Only ASCII ':' and apostrophe separate; other characters become '?' in the code page or
// stand for bytes that are no separators.
TEST(ReadPerformanceTextTest, OnlyAsciiSeparatorsCount) {
  EXPECT_EQ(ReadPerformanceText("5\u20193").form, PerformanceForm::Plain);  // right quote
  EXPECT_EQ(ReadPerformanceText("5\uFF1A3").form, PerformanceForm::Plain);  // fullwidth colon
  EXPECT_EQ(ParsePerformance("5\u20193"), 5);
  EXPECT_FALSE(ReadPerformanceText("\u0661\u0662").hasDigit);  // Arabic-Indic digits
}

// A text ends at its end or its first NUL, as the cells' texts do.
TEST(ReadPerformanceTextTest, TextsEndAtTheirEndOrTheirFirstNul) {
  const PerformanceReading empty = ReadPerformanceText("");
  EXPECT_EQ(empty.value, 0);
  EXPECT_FALSE(empty.hasDigit);
  EXPECT_EQ(ReadDecimal(""), 0);
  EXPECT_EQ(ParsePerformance(std::string_view("1:30\0"
                                              "99",
                                              7)),
            90);
  EXPECT_EQ(ParsePerformance(std::string_view("10.5", 2)), 10);
}

// A text too long for the 255-byte narrow buffer is read whole, never cut or left
// unterminated.
TEST(ReadPerformanceTextTest, LongTextsAreReadWhole) {
  const std::string zeros(300, u'0');
  EXPECT_EQ(ParsePerformance(zeros + "1:30"), 90);
  EXPECT_EQ(ReadDecimal(zeros + "42"), 42);
  EXPECT_EQ(ParsePerformance(std::string(254, u' ') + "7"), 7);
  EXPECT_EQ(ParsePerformance(std::string(253, u' ') + "7"), 7);
  EXPECT_FALSE(ReadPerformanceText(std::string(1000, u'x')).hasDigit);
}

TEST(ReadDecimalTest, ReadsAsAtofDoes) {
  EXPECT_EQ(ReadDecimal("4:05"), 4);
  EXPECT_EQ(ReadDecimal("812.7"), 812.7);
  EXPECT_EQ(ReadDecimal("\t\n -0.5"), -0.5);
  EXPECT_EQ(ReadDecimal("- 5"), 0);
  EXPECT_EQ(ReadDecimal("1e400"), HUGE_VAL);
  EXPECT_EQ(ReadDecimal("-1e400"), -HUGE_VAL);
  EXPECT_EQ(ReadDecimal("1e-400"), 0);
  EXPECT_EQ(ReadDecimal("1e300"), 1e300);
}

struct StandardCase {
  const Edition* edition;
  int row;
  std::string text;
  double standard;  // the performance in the unit of the row's B
};

void PrintTo(const StandardCase& c, std::ostream* out) {
  PrintRow(*c.edition, c.row, *out);
  *out << ' ';
  case_names::PrintBytes(c.text, *out);
}

class StandardPerformanceTest : public testing::TestWithParam<StandardCase> {};

TEST_P(StandardPerformanceTest, ConvertsToTheUnitOfB) {
  const StandardCase& c = GetParam();
  const EventSpec& spec = c.edition->events[c.row];
  EXPECT_DOUBLE_EQ(StandardPerformance(*c.edition, spec, ReadPerformanceText(c.text)), c.standard);
}

INSTANTIATE_TEST_SUITE_P(
    FieldUnits, StandardPerformanceTest,
    testing::Values(
        // Track rows take the number in seconds, whatever the form.
        StandardCase{&kDecathlonEdition, 0, "10.5", 10.5},
        StandardCase{&kDecathlonEdition, 9, "4:05", 245},
        StandardCase{&kDecathlonEdition, 0, "5'3", 63},
        // Field rows: the separated forms give inches, a plain number decimal feet.
        StandardCase{&kDecathlonEdition, 1, "23'5\"", 281 * 2.54},
        StandardCase{&kDecathlonEdition, 1, "23.5", 282 * 2.54},
        StandardCase{&kDecathlonEdition, 1, "1:05", 65 * 2.54},
        StandardCase{&kDecathlonEdition, 2, "50'", 600 * 0.0254},
        StandardCase{&kDecathlonEdition, 2, "50", 600 * 0.0254},
        StandardCase{&kHeptathlonEdition, 5, "150'6.5\"", 1806.5 * 0.0254}));

}  // namespace
