// The CSV reader and writer: quoting, line ends, line numbers and the buffer's seams.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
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

// Records of every kind, many times over, so that the buffer's seams fall at every place in
// them: the cells, their lines and whether each stands as the writer writes it come out the
// same wherever a record lies.
TEST(CsvReader, ReadsTheSameAcrossTheBuffersSeams) {
  const std::vector<std::string> texts = {"10.5", "",           "23'5\"",     "a,b",
                                          "\"",   "say \"hi\"", "one\r\ntwo", "x\ry",
                                          "a\nb", "Smith, Ann", "4:05.31"};
  const char* const lineEnds[] = {"\r\n", "\n", "\r"};
  std::mt19937 random(3);
  std::string input;
  std::vector<ReadRecord> expected;
  std::vector<std::vector<bool>> asWritten;
  std::int64_t line = 1;
  while (input.size() < 700000) {
    ReadRecord record{line, {}};
    std::string bytes;
    std::vector<bool> written;
    std::int64_t linesInside = 0;
    const std::size_t cells = 1 + random() % 6;
    for (std::size_t i = 0; i < cells; ++i) {
      const std::string& text = texts[random() % texts.size()];
      if (i > 0) bytes += ',';
      const bool needlessQuotes = random() % 4 == 0;
      std::string cell;
      AppendCsvCell(cell, text);
      const bool quoted = cell.size() != text.size();
      if (needlessQuotes && !quoted) cell = '"' + cell + '"';
      written.push_back(!needlessQuotes || quoted);
      bytes += cell;
      record.cells.push_back(text);
      for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || (text[at] == '\r' && text[at + 1] != '\n')) ++linesInside;
      }
    }
    if (bytes.empty()) continue;  // a blank line, which is no record
    input += bytes + lineEnds[random() % 3];
    line += linesInside + 1;
    expected.push_back(record);
    asWritten.push_back(written);
  }
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  {
    CsvReader reader(in);
    CsvRecord record;
    for (std::size_t r = 0; r < expected.size(); ++r) {
      ASSERT_TRUE(reader.Next(record)) << "record " << r;
      ASSERT_EQ(reader.RecordLine(), expected[r].line) << "record " << r;
      ASSERT_EQ(record.size(), expected[r].cells.size()) << "record " << r;
      for (std::size_t i = 0; i < record.size(); ++i) {
        ASSERT_EQ(record[i], expected[r].cells[i]) << "record " << r << ", cell " << i;
        ASSERT_EQ(record.BytesAsWritten(i, i + 1).has_value(), asWritten[r][i])
            << "record " << r << ", cell " << i;
      }
    }
    EXPECT_FALSE(reader.Next(record));
    EXPECT_EQ(reader.Failed(), CsvReader::Error::None);
  }
  std::fclose(in);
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

TEST(CsvWriter, WritesNumbersOfEveryLength) {
  const std::int64_t numbers[] = {0,      7,       10,        42,       99,       100,
                                  305,    999,     1000,      4029,     9999,     10000,
                                  357793, 1000000, 9999999,   10000000, 99999999, 100000000,
                                  -1,     -9999,   INT64_MAX, INT64_MIN};
  for (const std::int64_t number : numbers) {
    char text[24];
    const char* const end = WriteDelimitedNumber(text, ',', number);
    const std::string written(text, static_cast<std::size_t>(end - text));
    EXPECT_EQ(written, std::string(",").append(std::to_string(number)));
  }
}

}  // namespace
