#include "score_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_score.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "event_codes.h"
#include "mark_memo.h"
#include "place_table.h"
#include "printable_text.h"
#include "row_spool.h"
#include "scoring/sheet_mark.h"

namespace {

constexpr std::size_t kNone = SIZE_MAX;

// What a column of the header holds. Points and the summaries are computed: a column of the
// input that holds them (a sheet scored before) is computed again where it stands.
enum class Role : std::uint8_t { Passthrough, Mark, Points, Total, FirstDay, SecondDay, Place };

constexpr std::array<Role, 4> kSummaries = {Role::Total, Role::FirstDay, Role::SecondDay,
                                            Role::Place};
constexpr std::array<std::string_view, 4> kSummaryNames = {"Total", "Day 1", "Day 2", "Place"};

std::size_t SummaryIndex(Role role) {
  return static_cast<std::size_t>(role) - static_cast<std::size_t>(Role::Total);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string EventCodeList(const Edition& edition) {
  std::string list;
  for (int row = 0; row < edition.eventCount; ++row) {
    if (row > 0) list += ", ";
    list += CodeOfEventRow(edition, row);
  }
  return list;
}

// What the header says the columns hold.
struct Layout {
  struct Event {
    std::size_t column;
    int row;
    std::size_t pointsColumn;  // kNone: a new column right after the mark's
    std::string code;          // as the list of codes writes it
    std::size_t day;           // 0 for the first day's events, 1 for the second's
  };
  // A column that is not passed through, in the order of the columns.
  struct Special {
    std::uint32_t column;
    Role role;
    bool insertsPoints;   // a Mark whose points follow it in a column of their own
    std::uint16_t event;  // Mark and Points: the index in events
  };
  std::vector<Event> events;
  std::vector<Special> specials;
  std::array<std::size_t, 4> summaryColumns{kNone, kNone, kNone, kNone};
  std::vector<Role> appended;  // the summaries that follow every column, in this order
  bool twoDays = false;
  bool simple = true;  // no column of points or summaries in the input: one pass scores a row
  // The header's cells, one after another: a cell costs its bytes and four more.
  std::string headerText;
  std::vector<std::uint32_t> headerEnds;
  std::vector<Role> roles;

  std::size_t width() const { return headerEnds.size(); }
  std::string_view Header(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : headerEnds[i - 1];
    return std::string_view(headerText).substr(begin, headerEnds[i] - begin);
  }
};

struct HeaderProblem {
  std::size_t cell;  // kNone: the header as a whole
  std::string text;
};

// The events the header names, in any edition: how well a delimiter splits it.
std::size_t EventCodesIn(const CsvRecord& record) {
  std::size_t codes = 0;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (IsEventCode(Trimmed(record[i]))) ++codes;
  }
  return codes;
}

std::optional<Layout> ReadHeader(const ScoreOptions& options, const CsvRecord& record,
                                 HeaderProblem* problem) {
  const Edition& edition = *options.edition;
  Layout layout;
  layout.twoDays = edition.dayOneEvents > 0;
  layout.roles.assign(record.size(), Role::Passthrough);
  std::vector<std::size_t> eventOfRow(static_cast<std::size_t>(edition.eventCount), kNone);
  for (std::size_t i = 0; i < record.size(); ++i) {
    const std::string_view cell = Trimmed(record[i]);
    layout.headerText += record[i];
    layout.headerEnds.push_back(static_cast<std::uint32_t>(layout.headerText.size()));
    if (!IsEventCode(cell)) continue;
    const std::optional<int> row = EventRowOfCode(edition, cell);
    if (!row) {
      *problem = {i, Printable(cell) + " is not an event of the " + options.editionName +
                         "; its events are " + EventCodeList(edition)};
      return std::nullopt;
    }
    std::size_t& seen = eventOfRow[static_cast<std::size_t>(*row)];
    if (seen != kNone) {
      *problem = {i, "the code " + Printable(cell) + " is given twice, in columns " +
                         std::to_string(layout.events[seen].column + 1) + " and " +
                         std::to_string(i + 1)};
      return std::nullopt;
    }
    seen = layout.events.size();
    layout.roles[i] = Role::Mark;
    layout.events.push_back({i, *row, kNone, CodeOfEventRow(edition, *row),
                             *row < edition.dayOneEvents ? std::size_t{0} : std::size_t{1}});
  }
  if (layout.events.empty()) {
    *problem = {
        kNone,
        "the header names no event of the " + options.editionName +
            (options.delimiter == 0 ? ", with its cells split at commas, semicolons or tabs" : "") +
            "; its events are " + EventCodeList(edition)};
    return std::nullopt;
  }
  // The columns that a scored sheet holds already.
  constexpr std::string_view kPoints = " points";
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (layout.roles[i] != Role::Passthrough) continue;
    const std::string_view cell = Trimmed(record[i]);
    std::size_t* taken = nullptr;
    std::string name;
    for (std::size_t s = 0; s < kSummaries.size(); ++s) {
      const bool dayColumn = kSummaries[s] == Role::FirstDay || kSummaries[s] == Role::SecondDay;
      if ((!dayColumn || layout.twoDays) && SameIgnoringCase(cell, kSummaryNames[s])) {
        layout.roles[i] = kSummaries[s];
        taken = &layout.summaryColumns[s];
        name = kSummaryNames[s];
      }
    }
    if (taken == nullptr && cell.size() > kPoints.size() &&
        SameIgnoringCase(cell.substr(cell.size() - kPoints.size()), kPoints)) {
      const std::string_view code = Trimmed(cell.substr(0, cell.size() - kPoints.size()));
      const std::optional<int> row =
          IsEventCode(code) ? EventRowOfCode(edition, code) : std::nullopt;
      if (row && eventOfRow[static_cast<std::size_t>(*row)] != kNone) {
        layout.roles[i] = Role::Points;
        taken = &layout.events[eventOfRow[static_cast<std::size_t>(*row)]].pointsColumn;
        name = layout.events[eventOfRow[static_cast<std::size_t>(*row)]].code + " points";
      }
    }
    if (taken == nullptr) continue;
    if (*taken != kNone) {
      *problem = {i, "the column " + name + " is given twice, in columns " +
                         std::to_string(*taken + 1) + " and " + std::to_string(i + 1)};
      return std::nullopt;
    }
    *taken = i;
  }
  for (std::size_t i = 0; i < record.size(); ++i) {
    const Role role = layout.roles[i];
    if (role == Role::Passthrough) continue;
    std::size_t event = 0;
    for (std::size_t e = 0; e < layout.events.size(); ++e) {
      if (layout.events[e].column == i || layout.events[e].pointsColumn == i) event = e;
    }
    const bool insertsPoints = role == Role::Mark && layout.events[event].pointsColumn == kNone;
    layout.simple = layout.simple && insertsPoints;
    layout.specials.push_back(
        {static_cast<std::uint32_t>(i), role, insertsPoints, static_cast<std::uint16_t>(event)});
  }
  for (const Role role : kSummaries) {
    const bool dayColumn = role == Role::FirstDay || role == Role::SecondDay;
    if ((!dayColumn || layout.twoDays) && layout.summaryColumns[SummaryIndex(role)] == kNone) {
      layout.appended.push_back(role);
    }
  }
  return layout;
}

// One scored athlete as it waits in the spool for its place: these numbers, then the row's
// cells as CSV, all but the place.
struct SpooledRow {
  static constexpr std::uint32_t kNoPlaceInside = UINT32_MAX;
  std::int32_t sums[3];   // Total, Day 1, Day 2
  std::uint32_t width;    // cells of the input columns, at least the header's
  std::uint32_t placeAt;  // where the place goes in the cells, or kNoPlaceInside
  std::uint32_t disqualified;

  std::int32_t total() const { return sums[0]; }
  // Total, Day 1 or Day 2.
  std::int32_t Sum(Role role) const { return sums[SummaryIndex(role)]; }
};

class MeetScorer {
 public:
  MeetScorer(const ScoreOptions& options, const Layout& layout, char delimiter,
             const std::string& inputName, std::FILE* err)
      : options_(options),
        layout_(layout),
        delimiter_(delimiter),
        inputName_(Printable(inputName)),
        err_(err),
        scores_(layout.events.size()) {
    static_assert(static_cast<int>(Role::FirstDay) == static_cast<int>(Role::Total) + 1 &&
                  static_cast<int>(Role::SecondDay) == static_cast<int>(Role::Total) + 2);
    for (const Layout::Event& event : layout.events) {
      memos_.emplace_back(*options.edition, options.edition->events[event.row]);
    }
  }

  // The bytes that Score may write for the record: its own, the cells it writes anew, the
  // header's columns it does not reach, and the points and summaries.
  std::size_t Room(const CsvRecord& record) const {
    const std::size_t missing =
        record.size() < layout_.width() ? layout_.width() - record.size() : 0;
    return sizeof(SpooledRow) + record.Bytes() + record.RewrittenBytes() + 2 * missing +
           24 * (layout_.events.size() + layout_.specials.size());
  }

  // Scores the athlete of one record into `row`, which has Room(record) bytes: its numbers,
  // then its cells. Returns the bytes written; reports the marks it does not score.
  std::size_t Score(const CsvRecord& record, std::int64_t line, char* row) {
    return layout_.simple ? ScoreInOnePass(record, line, row) : ScoreInTwoPasses(record, line, row);
  }

  bool unscored() const { return unscored_; }

 private:
  // The marks' points after them, the summaries after every column: each mark scored and
  // written as it comes.
  std::size_t ScoreInOnePass(const CsvRecord& record, std::int64_t line, char* row) {
    SpooledRow numbers{};
    numbers.placeAt = SpooledRow::kNoPlaceInside;
    char* const cells = row + sizeof numbers;
    char* out = cells;
    std::size_t written = 0;  // the record's cells before this one are written
    const std::size_t size = record.size();
    const std::size_t events = layout_.events.size();
    for (std::size_t e = 0; e < events; ++e) {
      const Layout::Event& event = layout_.events[e];
      if (event.column >= size) break;
      out = WriteCells(record, written, event.column + 1, out);
      written = event.column + 1;
      const CellScore score = memos_[e].Score(record[event.column]);
      if (score.status == CellStatus::Scored) {
        out = WriteDelimitedNumber(out, delimiter_, score.points);
        numbers.sums[0] += score.points;
        numbers.sums[1 + event.day] += score.points;
        continue;
      }
      out = WritePoints(score, out);
      Account(record, line, e, score, &numbers);
    }
    const std::size_t width = std::max(size, layout_.width());
    out = WriteCells(record, written, width, out);
    if (written < layout_.width()) {
      // Columns the record does not reach: the points of their events too are empty.
      for (const Layout::Special& special : layout_.specials) {
        if (special.column >= written && special.insertsPoints) *out++ = delimiter_;
      }
    }
    numbers.width = static_cast<std::uint32_t>(width);
    std::memcpy(row, &numbers, sizeof numbers);
    return static_cast<std::size_t>(out - row);
  }

  // A mark that is not plainly scored: its points counted when it has them, the athlete out
  // of the places for a DQ, and the report.
  void Account(const CsvRecord& record, std::int64_t line, std::size_t e, const CellScore& score,
               SpooledRow* numbers) {
    if (IsCounted(score.status)) {
      numbers->sums[0] += score.points;
      numbers->sums[1 + layout_.events[e].day] += score.points;
    }
    if (score.status == CellStatus::Disqualified) numbers->disqualified = 1;
    if (score.status == CellStatus::Low || score.status == CellStatus::Unreadable ||
        score.status == CellStatus::Implausible) {
      Report(record, line, e, score);
    }
  }

  // Every mark scored first, for the columns of points and summaries that stand anywhere.
  std::size_t ScoreInTwoPasses(const CsvRecord& record, std::int64_t line, char* row) {
    SpooledRow numbers{};
    numbers.placeAt = SpooledRow::kNoPlaceInside;
    const std::size_t events = layout_.events.size();
    for (std::size_t e = 0; e < events; ++e) {
      const Layout::Event& event = layout_.events[e];
      CellScore& score = scores_[e];
      if (event.column >= record.size()) {
        score = {CellStatus::Empty, 0, nullptr};
        continue;
      }
      score = memos_[e].Score(record[event.column]);
      Account(record, line, e, score, &numbers);
    }

    const std::size_t width = std::max(record.size(), layout_.width());
    char* const cells = row + sizeof numbers;
    char* out = cells;
    std::size_t written = 0;  // the record's cells before this one are written
    for (const Layout::Special& special : layout_.specials) {
      const std::size_t column = special.column;
      if (special.role == Role::Mark) {
        out = WriteCells(record, written, column + 1, out);
        written = column + 1;
        if (special.insertsPoints) out = WritePoints(scores_[special.event], out);
        continue;
      }
      out = WriteCells(record, written, column, out);
      written = column + 1;
      switch (special.role) {
        case Role::Points:
          out = WritePoints(scores_[special.event], out, column > 0);
          break;
        case Role::Place:
          if (column > 0) *out++ = delimiter_;
          numbers.placeAt = static_cast<std::uint32_t>(out - cells);
          break;
        default:
          out = WriteNumber(numbers.Sum(special.role), out, column > 0);
          break;
      }
    }
    out = WriteCells(record, written, width, out);
    numbers.width = static_cast<std::uint32_t>(width);
    std::memcpy(row, &numbers, sizeof numbers);
    return static_cast<std::size_t>(out - row);
  }

  // Cells first .. last - 1 of the row at `out`, after a delimiter unless they begin it: the
  // record's own, then empty ones where the record ends before them. Returns the end.
  char* WriteCells(const CsvRecord& record, std::size_t first, std::size_t last, char* out) const {
    if (first >= last) return out;
    if (last <= record.size()) {
      // The common case, inline: cells of the record that stand as written.
      if (const std::optional<std::string_view> bytes = record.BytesAsWritten(first, last)) {
        if (first > 0) *out++ = delimiter_;
        std::memcpy(out, bytes->data(), bytes->size());
        return out + bytes->size();
      }
    }
    return WriteCellsAnew(record, first, last, out);
  }

  // WriteCells for cells written anew, or beyond the record's end.
  char* WriteCellsAnew(const CsvRecord& record, std::size_t first, std::size_t last,
                       char* out) const {
    const std::size_t have = std::min(last, record.size());
    if (first < have) {
      if (first > 0) *out++ = delimiter_;
      if (const std::optional<std::string_view> bytes = record.BytesAsWritten(first, have)) {
        out += bytes->copy(out, bytes->size());
      } else {
        for (std::size_t i = first; i < have; ++i) {
          if (i > first) *out++ = delimiter_;
          out = WriteCsvCell(out, record[i], delimiter_);
        }
      }
    }
    for (std::size_t i = std::max(first, have); i < last; ++i) *out++ = delimiter_;
    return out;
  }

  char* WritePoints(const CellScore& score, char* out, bool delimited = true) const {
    if (!IsCounted(score.status)) {
      if (delimited) *out++ = delimiter_;
      return out;
    }
    return WriteNumber(score.points, out, delimited);
  }

  char* WriteNumber(std::int64_t number, char* out, bool delimited) const {
    if (delimited) return WriteDelimitedNumber(out, delimiter_, number);
    return csv_detail::WriteNumber(out, number);
  }

  // The line on standard error for a mark not scored, or scored with few points.
  void Report(const CsvRecord& record, std::int64_t line, std::size_t e, const CellScore& score) {
    const Layout::Event& event = layout_.events[e];
    const std::string_view cell = record[event.column];
    std::string text =
        inputName_ + ":" + std::to_string(line) + ":" + std::to_string(event.column + 1) + ": ";
    text += score.status == CellStatus::Low ? "warning: " : "error: ";
    text += event.code + " \"" + Printable(cell) + "\": ";
    switch (score.status) {
      case CellStatus::Low:
        text += Grouped(score.points) + " points, fewer than " + Grouped(kFewestUnhintedPoints);
        break;
      case CellStatus::Implausible:
        text += Grouped(score.points) + " points, more than " + Grouped(kMostUnhintedPoints) +
                ": not a mark of a real performance";
        break;
      default:
        text += score.problem;
        break;
    }
    if (score.status != CellStatus::Unreadable && options_.otherUnits != nullptr &&
        ScoreCell(*options_.otherUnits, options_.otherUnits->events[event.row], cell).status ==
            CellStatus::Scored) {
      text += " (" + options_.otherUnitsOption + "?)";
    }
    text += "\n";
    std::fwrite(text.data(), 1, text.size(), err_);
    if (score.status != CellStatus::Low) unscored_ = true;
  }

  const ScoreOptions& options_;
  const Layout& layout_;
  const char delimiter_;
  const std::string inputName_;
  std::FILE* err_;
  std::vector<MarkMemo> memos_;    // one for each of layout_.events
  std::vector<CellScore> scores_;  // the record's, one for each of layout_.events
  bool unscored_ = false;
};

void WriteHeader(CsvWriter& writer, const Layout& layout, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    const bool named = i < layout.width();
    writer.Cell(named ? layout.Header(i) : std::string_view());
    if (!named || layout.roles[i] != Role::Mark) continue;
    for (const Layout::Event& event : layout.events) {
      if (event.column == i && event.pointsColumn == kNone) {
        writer.Cell(std::string(Trimmed(layout.Header(i))) + " points");
      }
    }
  }
  for (const Role role : layout.appended) writer.Cell(kSummaryNames[SummaryIndex(role)]);
  writer.EndRecord();
}

int Refuse(std::FILE* err, const std::string& where, const std::string& problem) {
  const std::string report = where + ": " + problem + "\n";
  std::fwrite(report.data(), 1, report.size(), err);
  return kStatusUsage;
}

std::string AtLine(const std::string& inputName, std::int64_t line) {
  return Printable(inputName) + ":" + std::to_string(line);
}

int ReadFailure(std::FILE* err, const std::string& inputName, const CsvReader& reader) {
  const std::string where = AtLine(inputName, reader.RecordLine());
  switch (reader.Failed()) {
    case CsvReader::Error::UnclosedQuote:
      return Refuse(err, where, "error: a quoted cell begins on this line and is never closed");
    case CsvReader::Error::RecordTooLong:
      return Refuse(err, where,
                    "error: the record that begins on this line is longer than 16 MiB, the most "
                    "read");
    default:
      return Refuse(err, "cescore: " + Printable(inputName),
                    std::string("cannot be read: ") + std::strerror(reader.ReadErrorNumber()));
  }
}

int SystemFailure(std::FILE* err, const std::string& what, int error) {
  return Refuse(err, "cescore: " + what,
                error != 0 ? std::strerror(error) : "the file ends too soon");
}

}  // namespace

int ScoreMeet(const ScoreOptions& options, std::FILE* in, const std::string& inputName,
              std::FILE* out, std::FILE* err) {
  CsvReader reader(in, options.delimiter != 0 ? options.delimiter : ',');
  CsvRecord record;
  bool haveHeader = false;
  while ((haveHeader = reader.Next(record)) && record.IsBlankLine()) {
  }
  if (reader.Failed() != CsvReader::Error::None) return ReadFailure(err, inputName, reader);
  if (!haveHeader) {
    return Refuse(err, "cescore: " + Printable(inputName), "no header line naming the events");
  }
  if (options.delimiter == 0) {
    // The delimiter that splits the most event codes out of the header, a comma when none.
    char best = ',';
    std::size_t most = EventCodesIn(record);
    for (const char delimiter : {';', '\t'}) {
      if (!reader.Reread(record, delimiter)) break;
      const std::size_t codes = EventCodesIn(record);
      if (codes > most) {
        best = delimiter;
        most = codes;
      }
    }
    if (reader.Delimiter() != best || reader.Failed() != CsvReader::Error::None) {
      reader.Reread(record, best);
    }
    if (reader.Failed() != CsvReader::Error::None) return ReadFailure(err, inputName, reader);
  }
  const char delimiter = reader.Delimiter();
  HeaderProblem problem;
  const std::optional<Layout> layout = ReadHeader(options, record, &problem);
  if (!layout) {
    std::string where = AtLine(inputName, reader.RecordLine());
    if (problem.cell != kNone) where += ":" + std::to_string(problem.cell + 1);
    return Refuse(err, where, "error: " + problem.text);
  }
  const bool crLf = options.lineEnding == LineEnding::CrLf ||
                    (options.lineEnding == LineEnding::FollowInput &&
                     reader.RecordLineEnd() == CsvReader::LineEnd::CrLf);

  // The places are known only once every total is, so the scored rows wait in a file.
  RowSpool spool;
  if (!spool.Open()) return Refuse(err, "cescore", spool.OpenProblem());
  MeetScorer scorer(options, *layout, delimiter, inputName, err);
  PlaceTable places;
  std::size_t width = layout->width();
  SpooledRow numbers;
  while (reader.Next(record)) {
    if (record.IsBlankLine()) continue;
    char* const row = spool.Room(scorer.Room(record));
    spool.Commit(scorer.Score(record, reader.RecordLine(), row));
    std::memcpy(&numbers, row, sizeof numbers);
    if (numbers.disqualified == 0) places.Add(numbers.total());
    width = std::max<std::size_t>(width, numbers.width);
  }
  if (reader.Failed() != CsvReader::Error::None) return ReadFailure(err, inputName, reader);
  if (!spool.FinishWriting()) {
    return SystemFailure(err, "cannot write the temporary file of the scored rows",
                         spool.ErrorNumber());
  }
  places.Rank();

  CsvWriter writer(out, delimiter, crLf ? "\r\n" : "\n");
  if (reader.HadByteOrderMark()) writer.Raw("\xEF\xBB\xBF");
  WriteHeader(writer, *layout, width);
  std::string_view row;
  char text[4 * 24];
  while (spool.Next(&row)) {
    std::memcpy(&numbers, row.data(), sizeof numbers);
    const std::string_view cells = row.substr(sizeof numbers);
    const bool placed = numbers.disqualified == 0;
    if (numbers.placeAt == SpooledRow::kNoPlaceInside) {
      writer.Raw(cells);
    } else {
      writer.Raw(cells.substr(0, numbers.placeAt));
      if (placed) {
        char* const end = csv_detail::WriteNumber(text, places.Place(numbers.total()));
        writer.Raw(std::string_view(text, static_cast<std::size_t>(end - text)));
      }
      writer.Raw(cells.substr(numbers.placeAt));
    }
    writer.ContinueRecord();
    writer.EmptyCells(width - numbers.width);
    char* end = text;
    for (const Role role : layout->appended) {
      if (role != Role::Place) {
        end = WriteDelimitedNumber(end, delimiter, numbers.Sum(role));
      } else if (placed) {
        end = WriteDelimitedNumber(end, delimiter, places.Place(numbers.total()));
      } else {
        *end++ = delimiter;
      }
    }
    writer.Raw(std::string_view(text, static_cast<std::size_t>(end - text)));
    writer.EndRecord();
  }
  if (spool.Failed()) {
    return SystemFailure(err, "cannot read back the temporary file of the scored rows",
                         spool.ErrorNumber());
  }
  if (!writer.Flush()) return SystemFailure(err, "cannot write the output", writer.ErrorNumber());
  return scorer.unscored() ? kStatusSomeUnread : kStatusAllRead;
}
