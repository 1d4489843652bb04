// The decimal reader against the C library's strtod, on numbers written as marks are and on
// numbers too long for its short path.
#include "scoring/decimal_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

TEST(DecimalReader, GivesTheDoubleStrtodGives) {
  std::mt19937 random(20061218);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 18);
    std::string text;
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    const int point = static_cast<int>(random() % (digits + 2));
    if (point <= digits) text.insert(static_cast<std::size_t>(point), ".");
    SCOPED_TRACE(text);
    ASSERT_EQ(scoring_detail::ReadLeadingDecimal(text.c_str()), std::strtod(text.c_str(), nullptr));
  }
}

}  // namespace
