#include "score_command.h"

#include <algorithm>
#include <cerrno>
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
#include "printable_text.h"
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
  std::vector<std::int8_t> eventRow;  // per column: the event's row, or kNotAnEvent
  std::vector<Event> events;          // the event columns, from left to right
  // The header's cells, one after another: a cell costs its bytes and four more.
  std::string headerText;
  std::vector<std::uint32_t> headerEnds;

  std::size_t width() const { return headerEnds.size(); }
  std::string_view Header(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : headerEnds[i - 1];
    return std::string_view(headerText).substr(begin, headerEnds[i] - begin);
  }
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
    columns.headerText += record[i];
    columns.headerEnds.push_back(static_cast<std::uint32_t>(columns.headerText.size()));
    columns.eventRow.push_back(kNotAnEvent);
    if (!IsEventCode(cell)) continue;
    const std::optional<int> row = EventRowOfCode(edition, cell);
    const std::string column = "column " + std::to_string(i + 1) + " (" + Printable(cell) + ")";
    if (!row) {
      *problem = column + " is not an event of the " + editionName + "; its events are " +
                 EventCodeList(edition);
      return std::nullopt;
    }
    std::size_t& seen = columnOfRow[static_cast<std::size_t>(*row)];
    if (seen != 0) {
      *problem = "the code " + Printable(cell) + " is given twice, in columns " +
                 std::to_string(seen) + " and " + std::to_string(i + 1);
      return std::nullopt;
    }
    seen = i + 1;
    columns.eventRow.back() = static_cast<std::int8_t>(*row);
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

  // The bytes that Score may write for the record: its own, the cells it writes anew, the
  // header's columns it does not reach and the points.
  std::size_t Room(const CsvRecord& record) const {
    const std::size_t missing =
        record.size() < columns_.width() ? columns_.width() - record.size() : 0;
    return sizeof(SpooledRow) + record.Bytes() + record.RewrittenBytes() + 2 * missing +
           24 * columns_.events.size();
  }

  // Scores the athlete of one record into `row`, which has Room(record) bytes: its numbers,
  // then its cells. Returns the bytes written; reports the marks it cannot read.
  std::size_t Score(const CsvRecord& record, std::int64_t line, char* row) {
    SpooledRow numbers{};
    const std::size_t width = std::max(record.size(), columns_.width());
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
      out = WriteDelimitedNumber(out, ',', score.points);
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
      out = WriteCsvCell(out, record[i], ',');
    }
    return out;
  }

  void Report(std::int64_t line, std::size_t column, std::string_view cell, const char* problem) {
    ++unreadMarks_;
    const std::string report = "cescore: " + Printable(inputName_) + ": line " +
                               std::to_string(line) + ", column " + std::to_string(column + 1) +
                               " (" + Printable(Trimmed(columns_.Header(column))) + "): \"" +
                               Printable(cell) + "\": " + problem + "\n";
    std::fwrite(report.data(), 1, report.size(), err_);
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
    const bool named = i < columns.width();
    writer.Cell(named ? columns.Header(i) : std::string_view());
    if (named && columns.eventRow[i] != kNotAnEvent) {
      writer.Cell(std::string(Trimmed(columns.Header(i))) + " points");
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

int Refuse(std::FILE* err, const std::string& inputName, const std::string& problem) {
  const std::string report = "cescore: " + Printable(inputName) + ": " + problem + "\n";
  std::fwrite(report.data(), 1, report.size(), err);
  return kStatusUsage;
}

int ReadFailure(std::FILE* err, const std::string& inputName, const CsvReader& reader) {
  const std::string line = "line " + std::to_string(reader.RecordLine()) + ": ";
  switch (reader.Failed()) {
    case CsvReader::Error::UnclosedQuote:
      return Refuse(err, inputName, line + "a quoted cell begins here and is never closed");
    case CsvReader::Error::RecordTooLong:
      return Refuse(err, inputName,
                    line + "the record that begins here is longer than 16 MiB, the most read");
    default:
      return Refuse(err, inputName,
                    std::string("cannot be read: ") + std::strerror(reader.ReadErrorNumber()));
  }
}

int SystemFailure(std::FILE* err, const std::string& what, int error) {
  std::fprintf(err, "cescore: %s: %s\n", what.c_str(),
               error != 0 ? std::strerror(error) : "the file ends too soon");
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
  if (!haveHeader) return Refuse(err, inputName, "no header line naming the events");
  std::string problem;
  const std::optional<Columns> columns = ReadHeader(edition, editionName, record, &problem);
  if (!columns) return Refuse(err, inputName, problem);

  // The places are known only once every total is, so the scored rows wait in a file.
  RowSpool spool;
  if (!spool.Open()) {
    std::fprintf(err, "cescore: %s\n", spool.OpenProblem().c_str());
    return kStatusUsage;
  }
  MeetScorer scorer(edition, *columns, inputName, err);
  PlaceTable places;
  std::size_t width = columns->width();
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
    return SystemFailure(err, "cannot write the temporary file of the scored rows",
                         spool.ErrorNumber());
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
    char* end = WriteDelimitedNumber(text, ',', numbers.total);
    if (twoDays) {
      end = WriteDelimitedNumber(end, ',', numbers.firstDay);
      end = WriteDelimitedNumber(end, ',', numbers.secondDay);
    }
    end = WriteDelimitedNumber(end, ',', places.Place(numbers.total));
    writer.Raw(std::string_view(text, static_cast<std::size_t>(end - text)));
    writer.EndRecord();
  }
  if (spool.Failed()) {
    return SystemFailure(err, "cannot read back the temporary file of the scored rows",
                         spool.ErrorNumber());
  }
  if (!writer.Flush()) return SystemFailure(err, "cannot write the output", writer.ErrorNumber());
  return scorer.unreadMarks() > 0 ? kStatusSomeUnread : kStatusAllRead;
}
