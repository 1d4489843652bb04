#include "score_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "csv_writer.h"
#include "event_codes.h"
#include "mark_memo.h"
#include "place_table.h"
#include "row_spool.h"
#include "scoring/strict_mark.h"

namespace {

constexpr int kNotAnEvent = -1;

// What the header says: which event each column holds.
struct Columns {
  struct Event {
    std::size_t column;
    int row;
  };
  std::vector<int> eventRow;  // per column: the event's row, or kNotAnEvent
  std::vector<Event> events;  // the event columns, from left to right
  std::vector<std::string> header;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string EventCodeList(const Edition& edition) {
  std::string list;
  for (int row = 0; row < edition.eventCount; ++row) {
    if (row > 0) list += ", ";
    list += CodeOfEventRow(edition, row);
  }
  return list;
}

// The columns of the header, or a message that says what is wrong with it.
std::optional<Columns> ReadHeader(const Edition& edition, const std::string& editionName,
                                  const CsvRecord& record, std::string* problem) {
  Columns columns;
  std::vector<std::size_t> columnOfRow(static_cast<std::size_t>(edition.eventCount), 0);
  bool anyEvent = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const std::string_view cell = Trimmed(record[i]);
    columns.header.emplace_back(record[i]);
    columns.eventRow.push_back(kNotAnEvent);
    if (!IsEventCode(cell)) continue;
    const std::optional<int> row = EventRowOfCode(edition, cell);
    const std::string column = "column " + std::to_string(i + 1) + " (" + std::string(cell) + ")";
    if (!row) {
      *problem = column + " is not an event of the " + editionName + "; its events are " +
                 EventCodeList(edition);
      return std::nullopt;
    }
    std::size_t& seen = columnOfRow[static_cast<std::size_t>(*row)];
    if (seen != 0) {
      *problem = "the code " + std::string(cell) + " is given twice, in columns " +
                 std::to_string(seen) + " and " + std::to_string(i + 1);
      return std::nullopt;
    }
    seen = i + 1;
    columns.eventRow.back() = *row;
    columns.events.push_back({i, *row});
    anyEvent = true;
  }
  if (!anyEvent) {
    *problem = "the header names no event of the " + editionName + "; its events are " +
               EventCodeList(edition);
    return std::nullopt;
  }
  return columns;
}

// One scored athlete as it waits in the spool for its place: these numbers, then the row's own
// cells with the points after each event, as CSV.
struct SpooledRow {
  std::uint64_t width;  // cells of the input columns, at least the header's
  std::int64_t total;
  std::int64_t firstDay;
  std::int64_t secondDay;
};

class MeetScorer {
 public:
  MeetScorer(const Edition& edition, const Columns& columns, const std::string& inputName,
             std::FILE* err)
      : edition_(edition), columns_(columns), inputName_(inputName), err_(err) {
    for (const Columns::Event& event : columns.events) {
      memos_.emplace_back(edition, edition.events[event.row]);
    }
  }

  // The bytes that Score may write for the record: room for every cell quoted anew, the
  // commas and the points.
  std::size_t Room(const CsvRecord& record) const {
    const std::size_t width = std::max(record.size(), columns_.eventRow.size());
    return sizeof(SpooledRow) + 2 * record.Bytes() + 3 * width + 24 * columns_.events.size();
  }

  // Scores the athlete of one record into `row`, which has Room(record) bytes: its numbers,
  // then its cells. Returns the bytes written; reports the marks it cannot read.
  std::size_t Score(const CsvRecord& record, std::int64_t line, char* row) {
    SpooledRow numbers{};
    const std::size_t width = std::max(record.size(), columns_.eventRow.size());
    char* out = row + sizeof numbers;
    std::size_t written = 0;  // the record's cells before this one are written
    for (std::size_t e = 0; e < columns_.events.size(); ++e) {
      const Columns::Event& event = columns_.events[e];
      if (event.column >= record.size()) break;
      out = WriteCells(record, written, event.column + 1, out);
      written = event.column + 1;
      const std::string_view cell = record[event.column];
      const MarkScore score = memos_[e].Score(cell);
      if (score.status == MarkStatus::Unreadable) Report(line, event.column, cell, score.problem);
      if (score.status != MarkStatus::Scored) {
        *out++ = ',';
        continue;
      }
      out = WriteCommaAndNumber(out, score.points);
      numbers.total += score.points;
      if (edition_.dayOneEvents > 0) {
        (event.row < edition_.dayOneEvents ? numbers.firstDay : numbers.secondDay) += score.points;
      }
    }
    out = WriteCells(record, written, record.size(), out);
    // The header's columns that the record does not reach are empty, the events' points too.
    for (std::size_t i = record.size(); i < width; ++i) {
      *out++ = ',';
      if (columns_.eventRow[i] != kNotAnEvent) *out++ = ',';
    }
    numbers.width = width;
    std::memcpy(row, &numbers, sizeof numbers);
    return static_cast<std::size_t>(out - row);
  }

  std::int64_t unreadMarks() const { return unreadMarks_; }

 private:
  // Cells first .. last - 1 of the record as CSV at `out`, after a comma unless they begin the
  // row; returns the end.
  static char* WriteCells(const CsvRecord& record, std::size_t first, std::size_t last, char* out) {
    if (first >= last) return out;
    if (first > 0) *out++ = ',';
    if (const std::optional<std::string_view> bytes = record.BytesAsWritten(first, last)) {
      return out + bytes->copy(out, bytes->size());
    }
    for (std::size_t i = first; i < last; ++i) {
      if (i > first) *out++ = ',';
      out = WriteCsvCell(out, record[i]);
    }
    return out;
  }

  void Report(std::int64_t line, std::size_t column, std::string_view cell, const char* problem) {
    ++unreadMarks_;
    std::string text;
    for (const char c : cell) {
      if (c == '\n') {
        text += "\\n";
      } else if (c == '\r') {
        text += "\\r";
      } else {
        text.push_back(c);
      }
    }
    std::fprintf(err_, "cescore: %s: line %lld, column %zu (%s): \"%s\": %s\n", inputName_.c_str(),
                 static_cast<long long>(line), column + 1,
                 std::string(Trimmed(columns_.header[column])).c_str(), text.c_str(), problem);
  }

  const Edition& edition_;
  const Columns& columns_;
  const std::string& inputName_;
  std::FILE* err_;
  std::vector<MarkMemo> memos_;  // one for each of columns_.events
  std::int64_t unreadMarks_ = 0;
};

void WriteHeader(CsvWriter& writer, const Columns& columns, std::size_t width, bool twoDays) {
  for (std::size_t i = 0; i < width; ++i) {
    const bool named = i < columns.header.size();
    writer.Cell(named ? std::string_view(columns.header[i]) : std::string_view());
    if (named && columns.eventRow[i] != kNotAnEvent) {
      writer.Cell(std::string(Trimmed(columns.header[i])) + " points");
    }
  }
  writer.Cell("Total");
  if (twoDays) {
    writer.Cell("Day 1");
    writer.Cell("Day 2");
  }
  writer.Cell("Place");
  writer.EndRecord();
}

int ReadFailure(std::FILE* err, const std::string& inputName, const CsvReader& reader) {
  if (reader.Failed() == CsvReader::Error::UnclosedQuote) {
    std::fprintf(err, "cescore: %s: line %lld: a quoted cell begins here and is never closed\n",
                 inputName.c_str(), static_cast<long long>(reader.RecordLine()));
  } else {
    std::fprintf(err, "cescore: %s: cannot be read\n", inputName.c_str());
  }
  return kStatusUsage;
}

}  // namespace

int ScoreMeet(const Edition& edition, const std::string& editionName, std::FILE* in,
              const std::string& inputName, std::FILE* out, std::FILE* err) {
  CsvReader reader(in);
  CsvRecord record;
  bool haveHeader = false;
  while ((haveHeader = reader.Next(record)) && record.IsBlankLine()) {
  }
  if (reader.Failed() != CsvReader::Error::None) return ReadFailure(err, inputName, reader);
  if (!haveHeader) {
    std::fprintf(err, "cescore: %s: no header line naming the events\n", inputName.c_str());
    return kStatusUsage;
  }
  std::string problem;
  const std::optional<Columns> columns = ReadHeader(edition, editionName, record, &problem);
  if (!columns) {
    std::fprintf(err, "cescore: %s: %s\n", inputName.c_str(), problem.c_str());
    return kStatusUsage;
  }

  // The places are known only once every total is, so the scored rows wait in a file.
  RowSpool spool;
  if (!spool.Open()) {
    std::fprintf(err, "cescore: cannot make a temporary file for the scored rows\n");
    return kStatusUsage;
  }
  MeetScorer scorer(edition, *columns, inputName, err);
  PlaceTable places;
  std::size_t width = columns->eventRow.size();
  SpooledRow numbers;
  while (reader.Next(record)) {
    if (record.IsBlankLine()) continue;
    char* const row = spool.Room(scorer.Room(record));
    spool.Commit(scorer.Score(record, reader.RecordLine(), row));
    std::memcpy(&numbers, row, sizeof numbers);
    places.Add(numbers.total);
    width = std::max<std::size_t>(width, numbers.width);
  }
  if (reader.Failed() != CsvReader::Error::None) return ReadFailure(err, inputName, reader);
  if (!spool.FinishWriting()) {
    std::fprintf(err, "cescore: cannot write the temporary file for the scored rows\n");
    return kStatusUsage;
  }
  places.Rank();

  const bool twoDays = edition.dayOneEvents > 0;
  CsvWriter writer(out);
  if (reader.HadByteOrderMark()) writer.Raw("\xEF\xBB\xBF");
  WriteHeader(writer, *columns, width, twoDays);
  std::string_view row;
  while (spool.Next(&row)) {
    std::memcpy(&numbers, row.data(), sizeof numbers);
    writer.Raw(row.substr(sizeof numbers));
    writer.ContinueRecord();
    writer.EmptyCells(width - numbers.width);
    char text[4 * 24];
    char* end = WriteCommaAndNumber(text, numbers.total);
    if (twoDays) {
      end = WriteCommaAndNumber(end, numbers.firstDay);
      end = WriteCommaAndNumber(end, numbers.secondDay);
    }
    end = WriteCommaAndNumber(end, places.Place(numbers.total));
    writer.Raw(std::string_view(text, static_cast<std::size_t>(end - text)));
    writer.EndRecord();
  }
  if (spool.Failed()) {
    std::fprintf(err, "cescore: cannot read back the temporary file for the scored rows\n");
    return kStatusUsage;
  }
  if (!writer.Flush()) {
    std::fprintf(err, "cescore: cannot write the output\n");
    return kStatusUsage;
  }
  return scorer.unreadMarks() > 0 ? kStatusSomeUnread : kStatusAllRead;
}
