// The spool of scored rows gives back every row as it was made, in order, across the seams of
// its blocks and for rows longer than a block.
#include "cli/row_spool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(RowSpool, GivesBackEveryRowInOrder) {
  std::mt19937 random(11);
  std::vector<std::string> rows;
  for (int i = 0; i < 40000; ++i) {
    std::string row(random() % 200, ' ');
    for (char& c : row) c = static_cast<char>('a' + random() % 26);
    rows.push_back(row);
  }
  rows.insert(rows.begin() + 20000, std::string(3000000, 'x'));  // longer than a block
  rows.insert(rows.begin() + 100, "");

  RowSpool spool;
  ASSERT_TRUE(spool.Open());
  for (const std::string& row : rows) {
    // More room asked for than the row takes, as the scorer does.
    char* const room = spool.Room(2 * row.size() + 32);
    std::memcpy(room, row.data(), row.size());
    spool.Commit(row.size());
  }
  ASSERT_TRUE(spool.FinishWriting());
  std::string_view row;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(spool.Next(&row)) << "row " << i;
    ASSERT_EQ(row, rows[i]) << "row " << i;
  }
  EXPECT_FALSE(spool.Next(&row));
  EXPECT_FALSE(spool.Failed());
}

// A file that has lost its end (cut short by the system, say) is a failure, not the last row.
TEST(RowSpool, FileCutShortIsAFailureNotTheEnd) {
  for (const std::size_t keep : {std::size_t{0}, std::size_t{2}, std::size_t{4 + 2 + 4 + 1}}) {
    SCOPED_TRACE(keep);
    std::FILE* const file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    RowSpool spool;
    ASSERT_TRUE(spool.Open(file));
    for (std::string_view text : {"ab", "cde"}) {
      std::memcpy(spool.Room(text.size()), text.data(), text.size());
      spool.Commit(text.size());
    }
    ASSERT_TRUE(spool.FinishWriting());
    ASSERT_EQ(ftruncate(fileno(file), static_cast<off_t>(keep)), 0);
    std::string_view row;
    while (spool.Next(&row)) {
    }
    EXPECT_TRUE(spool.Failed());
  }
}

}  // namespace
