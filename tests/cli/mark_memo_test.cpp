// The memo of an event column answers as ScoreCell does, whatever its table holds:
// texts that differ in one byte or in length only, marks that cannot be read and are reported
// each time, and more different marks than the table has room for.
#include "cli/mark_memo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scoring/edition_marks.h"

namespace {

void ExpectSameAsStrict(const Edition& edition, int row, const std::vector<std::string>& cells) {
  const EventSpec& spec = edition.events[row];
  MarkMemo memo(edition, spec);
  for (const std::string& cell : cells) {
    const CellScore expected = ScoreCell(edition, spec, cell);
    const CellScore got = memo.Score(cell);
    ASSERT_EQ(got.status, expected.status) << "\"" << cell << "\"";
    ASSERT_EQ(got.points, expected.points) << "\"" << cell << "\"";
    ASSERT_EQ(got.problem == nullptr, expected.problem == nullptr) << "\"" << cell << "\"";
    if (got.problem != nullptr) {
      EXPECT_STREQ(got.problem, expected.problem);
    }
  }
}

// Texts of every length up to past the longest kept, from the characters of marks, many of
// them unreadable; each drawn several times, so that most are met again after the first.
std::vector<std::string> MixedCells(std::size_t count, std::size_t different) {
  std::mt19937 random(7);
  const std::string alphabet = "0123456789.:'\" h,dnsqDQ-";
  std::vector<std::string> pool;
  for (std::size_t i = 0; i < different; ++i) {
    std::string cell(random() % 21, ' ');
    for (char& c : cell) c = alphabet[random() % alphabet.size()];
    pool.push_back(cell);
  }
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < count; ++i) cells.push_back(pool[random() % pool.size()]);
  return cells;
}

TEST(MarkMemo, AnswersAsTheStrictReading) {
  // Texts that the table could mistake for each other: one byte apart, in every position,
  // or a prefix of another.
  std::vector<std::string> near;
  for (int round = 0; round < 40; ++round) {
    for (const char* base : {"1",
                             "10",
                             "10.",
                             "10.5",
                             "10.50",
                             "10.505",
                             "4:05.31",
                             "4:05.312",
                             "23'5.25\"",
                             "23' 5.25\"",
                             "123'5.25\"\"",
                             "1234567890.123456",
                             "12345678901.123456",
                             "",
                             " ",
                             "x",
                             "DNS",
                             " dq",
                             "-",
                             "1000",
                             "0"}) {
      const std::string text = base;
      near.push_back(text);
      for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        changed[at] = changed[at] == '1' ? '2' : '1';
        near.push_back(changed);
      }
    }
  }
  ExpectSameAsStrict(kDecathlonEdition, 9, near);  // 1500m: times, and feet that cannot be read
  ExpectSameAsStrict(kDecathlonEdition, 1, near);  // long jump: feet and inches, no times
  ExpectSameAsStrict(kDecathlonMetricEdition, 1, near);
  // Far more different texts than the table holds, each met again and again.
  ExpectSameAsStrict(kDecathlonEdition, 9, MixedCells(200000, 30000));
  ExpectSameAsStrict(kHeptathlonEdition, 2, MixedCells(50000, 2000));
}

}  // namespace
