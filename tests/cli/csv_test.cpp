// The CSV reader and writer: quoting, line ends, line numbers and the buffer's seams.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"

namespace {

struct ReadRecord {
  std::int64_t line;
  std::vector<std::string> cells;
};

struct ReadResult {
  std::vector<ReadRecord> records;
  CsvReader::Error error;
  bool hadByteOrderMark;
};

ReadResult ReadAll(const std::string& text) {
  std::FILE* in = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), in);
  std::rewind(in);
  ReadResult result;
  {
    CsvReader reader(in);
    CsvRecord record;
    while (reader.Next(record)) {
      ReadRecord read{reader.RecordLine(), {}};
      for (std::size_t i = 0; i < record.size(); ++i) read.cells.emplace_back(record[i]);
      result.records.push_back(read);
    }
    result.error = reader.Failed();
    result.hadByteOrderMark = reader.HadByteOrderMark();
  }
  std::fclose(in);
  return result;
}

using Cells = std::vector<std::string>;

TEST(CsvReader, ReadsRecordsAndTheLinesTheyBeginOn) {
  struct Case {
    std::string input;
    std::vector<ReadRecord> records;
  };
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"a\rb\r", {{1, {"a"}}, {2, {"b"}}}},
      {",,\r\n", {{1, {"", "", ""}}}},
      {"\"x, y\",\"say \"\"hi\"\"\"\r\n", {{1, {"x, y", "say \"hi\""}}}},
      // A quoted line end belongs to the cell; the next record begins lines later.
      {"\"one\r\ntwo\nthree\",z\r\nnext\r\n", {{1, {"one\r\ntwo\nthree", "z"}}, {4, {"next"}}}},
      // Quotes inside an unquoted cell, and text after a closing quote, are kept.
      {"23'5\",\"a\"b\r\n", {{1, {"23'5\"", "ab"}}}},
      {"\"\"\r\n\r\nx\r\n", {{1, {""}}, {2, {""}}, {3, {"x"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const ReadResult result = ReadAll(c.input);
    EXPECT_EQ(result.error, CsvReader::Error::None);
    ASSERT_EQ(result.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(result.records[i].line, c.records[i].line);
      EXPECT_EQ(result.records[i].cells, c.records[i].cells);
    }
  }
}

TEST(CsvReader, SkipsAByteOrderMarkOnlyAtTheStart) {
  const ReadResult marked = ReadAll("\xEF\xBB\xBFName,100m\r\n");
  EXPECT_TRUE(marked.hadByteOrderMark);
  EXPECT_EQ(marked.records.at(0).cells, (Cells{"Name", "100m"}));

  const ReadResult inside = ReadAll(
      "a\r\n\xEF\xBB\xBF"
      "b\r\n");
  EXPECT_FALSE(inside.hadByteOrderMark);
  EXPECT_EQ(inside.records.at(1).cells, (Cells{"\xEF\xBB\xBF"
                                               "b"}));
}

TEST(CsvReader, AQuoteNeverClosedIsAnError) {
  const ReadResult result = ReadAll("a,b\r\n\"open,\r\nmore\r\n");
  EXPECT_EQ(result.error, CsvReader::Error::UnclosedQuote);
  EXPECT_EQ(result.records.size(), 1u);
}

TEST(CsvReader, CellsLongerThanItsBufferArriveWhole) {
  const std::string longCell(700000, 'x');
  std::string quoted(500000, 'q');
  quoted[250000] = '\n';
  const ReadResult result = ReadAll(longCell + ",\"" + quoted + "\"\r\nend\r\n");
  ASSERT_EQ(result.records.size(), 2u);
  EXPECT_EQ(result.records[0].cells, (Cells{longCell, quoted}));
  EXPECT_EQ(result.records[1].line, 3);
}

TEST(CsvWriter, QuotesOnlyTheCellsThatNeedIt) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  {
    CsvWriter writer(out);
    for (const char* cell : {"plain", "a,b", "23'5\"", "two\nlines", " blank "}) writer.Cell(cell);
    writer.Cell(std::int64_t{-42});
    writer.EndRecord();
    writer.EmptyCells(2);
    writer.EndRecord();
  }
  std::fclose(out);
  EXPECT_EQ(std::string(text, size),
            "plain,\"a,b\",\"23'5\"\"\",\"two\nlines\", blank ,-42\r\n,\r\n");
  std::free(text);
}

}  // namespace
