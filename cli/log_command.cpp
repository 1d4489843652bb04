#include "log_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "csv_writer.h"
#include "edition_names.h"
#include "event_codes.h"
#include "exit_status.h"
#include "handheld/file_closer.h"
#include "handheld/windows_1252.h"
#include "printable_text.h"
#include "temporary_file.h"

namespace {

constexpr std::string_view kTotalCaption = "******** Total points (so far) ********";
constexpr std::string_view kFieldBreak = "\",\"";
// The longest line read: no record of a log comes near it.
constexpr std::size_t kMostLineBytes = std::size_t{16} << 20;

struct LogRecord {
  std::string date;  // ISO 8601
  std::string_view event;
  std::string_view mark;
  std::string_view points;
  bool isTotal = false;
};

// Every label of every edition, in the code page the log is written in, longest first.
std::vector<std::string> KnownLabels() {
  std::vector<std::string> labels;
  for (const Edition* edition : AllEditions()) {
    for (int row = 0; row < edition->eventCount; ++row) {
      labels.push_back(handheld::Windows1252FromUtf16(edition->events[row].label));
    }
  }
  std::sort(labels.begin(), labels.end());
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  std::stable_sort(labels.begin(), labels.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return labels;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "\"MM/DD/YYYY/\"" with the year padded with blanks: the date as YYYY-MM-DD, and `line`
// moved past it.
std::optional<std::string> TakeDate(std::string_view& line) {
  if (line.size() < 13 || line[0] != '"' || !IsDigit(line[1]) || !IsDigit(line[2]) ||
      line[3] != '/' || !IsDigit(line[4]) || !IsDigit(line[5]) || line[6] != '/') {
    return std::nullopt;
  }
  const std::size_t yearEnd = line.find('/', 7);
  if (yearEnd == std::string_view::npos || yearEnd + 1 >= line.size() || line[yearEnd + 1] != '"') {
    return std::nullopt;
  }
  std::string_view yearField = line.substr(7, yearEnd - 7);
  while (!yearField.empty() && yearField.front() == ' ') yearField.remove_prefix(1);
  if (yearField.empty() || !std::all_of(yearField.begin(), yearField.end(), IsDigit)) {
    return std::nullopt;
  }
  const int month = (line[1] - '0') * 10 + (line[2] - '0');
  const int day = (line[4] - '0') * 10 + (line[5] - '0');
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  std::string date(yearField.size() < 4 ? 4 - yearField.size() : 0, '0');
  date += yearField;
  date += '-';
  date += line.substr(1, 2);
  date += '-';
  date += line.substr(4, 2);
  line.remove_prefix(yearEnd + 2);
  return date;
}

// A line of the log: the date, a label the log can hold, then the fields that follow it. The
// log does not escape quotes, so the mark ends at the last "\",\"" of the line, where the
// points begin.
std::optional<LogRecord> ReadRecord(std::string_view line, const std::vector<std::string>& labels) {
  LogRecord record;
  std::optional<std::string> date = TakeDate(line);
  if (!date || line.substr(0, 2) != ",\"") return std::nullopt;
  record.date = std::move(*date);
  line.remove_prefix(2);
  if (line.size() < 2 || line.back() != '"') return std::nullopt;
  line.remove_suffix(1);
  if (line.substr(0, kTotalCaption.size()) == kTotalCaption &&
      line.substr(kTotalCaption.size(), kFieldBreak.size()) == kFieldBreak) {
    record.isTotal = true;
    record.points = line.substr(kTotalCaption.size() + kFieldBreak.size());
    return record;
  }
  for (const std::string& label : labels) {
    if (line.substr(0, label.size()) != label ||
        line.substr(label.size(), kFieldBreak.size()) != kFieldBreak) {
      continue;
    }
    const std::string_view fields = line.substr(label.size() + kFieldBreak.size());
    const std::size_t pointsBreak = fields.rfind(kFieldBreak);
    if (pointsBreak == std::string_view::npos) return std::nullopt;
    record.event = line.substr(0, label.size());
    record.mark = fields.substr(0, pointsBreak);
    record.points = fields.substr(pointsBreak + kFieldBreak.size());
    return record;
  }
  return std::nullopt;
}

enum class LineRead { Line, End, TooLong };

// Reads one line, without its CR LF (or LF): at most kMostLineBytes of it. `*crLf` tells
// whether it ended in CR LF.
LineRead ReadLine(std::FILE* in, std::string& line, bool* crLf) {
  line.clear();
  int c;
  while ((c = std::getc(in)) != EOF && c != '\n') {
    if (line.size() == kMostLineBytes) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  *crLf = c == '\n' && !line.empty() && line.back() == '\r';
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return c != EOF || !line.empty() ? LineRead::Line : LineRead::End;
}

// One block of the log, for the wide CSV: the marks by their labels, then the total.
struct Block {
  std::string date;
  std::vector<std::pair<std::string, std::string>> marks;  // label and mark, as the log has them
  std::string total;
  std::int64_t lastLine = 0;
};

// The first edition (in the catalog's order) that has every label of the block.
const Edition* EditionOfBlock(const Block& block) {
  for (const Edition* edition : AllEditions()) {
    bool hasAll = true;
    for (const auto& [label, mark] : block.marks) {
      bool found = false;
      for (int row = 0; row < edition->eventCount && !found; ++row) {
        found = handheld::Windows1252FromUtf16(edition->events[row].label) == label;
      }
      hasAll = hasAll && found;
    }
    if (hasAll) return edition;
  }
  return nullptr;
}

// Writes the blocks one row each, once the first block with a mark has named the edition:
// the date, the event codes of that edition, then Total.
class WideRows {
 public:
  WideRows(CsvWriter& writer, const std::string& inputName, std::FILE* err)
      : writer_(writer), inputName_(inputName), err_(err) {}

  // False when the block is of another edition than the first, and left out.
  bool Add(Block block) {
    if (edition_ == nullptr && block.marks.empty()) {
      pending_.push_back(std::move(block));
      return true;
    }
    if (edition_ == nullptr) {
      edition_ = EditionOfBlock(block);
      if (edition_ == nullptr) return Refuse(block);
      WriteHeader();
      for (const Block& waiting : pending_) Write(waiting);
      pending_.clear();
    }
    if (EditionOfBlock(block) == nullptr || !Fits(block)) return Refuse(block);
    Write(block);
    return true;
  }

  void Finish() {
    if (edition_ != nullptr) return;
    edition_ = AllEditions().front();
    WriteHeader();
    for (const Block& waiting : pending_) Write(waiting);
  }

 private:
  bool Fits(const Block& block) const {
    for (const auto& [label, mark] : block.marks) {
      bool found = false;
      for (int row = 0; row < edition_->eventCount && !found; ++row) {
        found = handheld::Windows1252FromUtf16(edition_->events[row].label) == label;
      }
      if (!found) return false;
    }
    return true;
  }
  bool Refuse(const Block& block) {
    std::fprintf(err_,
                 "%s:%lld: error: the block that ends here holds events of another edition than "
                 "the first block's; it is left out\n",
                 inputName_.c_str(), static_cast<long long>(block.lastLine));
    return false;
  }
  void WriteHeader() {
    writer_.Cell("date");
    for (int row = 0; row < edition_->eventCount; ++row) {
      writer_.Cell(CodeOfEventRow(*edition_, row));
    }
    writer_.Cell("Total");
    writer_.EndRecord();
  }
  void Write(const Block& block) {
    writer_.Cell(block.date);
    for (int row = 0; row < edition_->eventCount; ++row) {
      const std::string label = handheld::Windows1252FromUtf16(edition_->events[row].label);
      std::string_view mark;
      for (const auto& [markLabel, text] : block.marks) {
        if (markLabel == label) mark = text;
      }
      writer_.Cell(handheld::Utf8FromWindows1252(mark));
    }
    writer_.Cell(handheld::Utf8FromWindows1252(block.total));
    writer_.EndRecord();
  }

  CsvWriter& writer_;
  const std::string& inputName_;
  std::FILE* err_;
  const Edition* edition_ = nullptr;
  std::vector<Block> pending_;  // blocks without a mark, before the edition is known
};

// The whole of `from`, from its start, to `to`; false with the system's error number.
bool CopyAll(std::FILE* from, std::FILE* to, int* error) {
  if (std::fseek(from, 0, SEEK_SET) != 0) {
    *error = errno;
    return false;
  }
  char block[1 << 16];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, from)) > 0) {
    if (std::fwrite(block, 1, got, to) != got) {
      *error = errno;
      return false;
    }
  }
  if (std::ferror(from) || std::fflush(to) != 0) {
    *error = errno;
    return false;
  }
  return true;
}

int Refuse(std::FILE* err, const std::string& what, const std::string& problem) {
  const std::string report = what + ": " + problem + "\n";
  std::fwrite(report.data(), 1, report.size(), err);
  return kStatusUsage;
}

}  // namespace

int ConvertLog(const LogOptions& options, std::FILE* in, const std::string& inputName,
               std::FILE* out, std::FILE* err) {
  const std::vector<std::string> labels = KnownLabels();
  // The CSV waits in a file until the whole log is read, so that nothing is written when it
  // cannot be.
  std::string problem;
  const std::unique_ptr<std::FILE, handheld::FileCloser> held(OpenNamelessTemporaryFile(&problem));
  if (!held) {
    std::fprintf(err, "cescore: %s\n", problem.c_str());
    return kStatusUsage;
  }
  const std::string name = Printable(inputName);
  std::string line;
  bool crLf = false;
  LineRead read = ReadLine(in, line, &crLf);
  const bool writeCrLf =
      options.lineEnding == LineEnding::CrLf ||
      (options.lineEnding == LineEnding::FollowInput && (crLf || read != LineRead::Line));
  CsvWriter writer(held.get(), options.delimiter, writeCrLf ? "\r\n" : "\n");
  if (!options.wide) {
    for (const char* cell : {"block", "date", "event", "mark", "points"}) writer.Cell(cell);
    writer.EndRecord();
  }
  WideRows wide(writer, name, err);
  Block block;

  std::int64_t blockNumber = 1;
  std::int64_t lineNumber = 0;
  bool unread = false;
  for (; read == LineRead::Line; read = ReadLine(in, line, &crLf)) {
    ++lineNumber;
    if (line.empty()) continue;
    const std::optional<LogRecord> record = ReadRecord(line, labels);
    if (!record) {
      std::fprintf(err, "%s:%lld: error: not a record of a score log\n", name.c_str(),
                   static_cast<long long>(lineNumber));
      unread = true;
      continue;
    }
    if (options.wide) {
      if (block.marks.empty() && block.date.empty()) block.date = record->date;
      block.lastLine = lineNumber;
      if (record->isTotal) {
        block.total = std::string(record->points);
        unread = !wide.Add(std::move(block)) || unread;
        block = Block();
      } else {
        block.marks.emplace_back(std::string(record->event), std::string(record->mark));
      }
      continue;
    }
    writer.Cell(blockNumber);
    writer.Cell(record->date);
    writer.Cell(record->isTotal ? std::string("Total")
                                : handheld::Utf8FromWindows1252(record->event));
    writer.Cell(handheld::Utf8FromWindows1252(record->mark));
    writer.Cell(handheld::Utf8FromWindows1252(record->points));
    writer.EndRecord();
    if (record->isTotal) ++blockNumber;
  }
  if (read == LineRead::TooLong) {
    return Refuse(err, name + ":" + std::to_string(lineNumber + 1),
                  "error: the line is longer than 16 MiB, the most read");
  }
  if (std::ferror(in)) {
    return Refuse(err, "cescore: " + name, std::string("cannot be read: ") + std::strerror(errno));
  }
  if (options.wide) {
    // A last block that the log does not close with its total.
    if (!block.date.empty()) unread = !wide.Add(std::move(block)) || unread;
    wide.Finish();
  }
  if (!writer.Flush()) {
    return Refuse(err, "cescore: cannot write the temporary file of the CSV",
                  std::strerror(writer.ErrorNumber()));
  }
  int error = 0;
  if (!CopyAll(held.get(), out, &error)) {
    return Refuse(err, "cescore: cannot write the output", std::strerror(error));
  }
  return unread ? kStatusSomeUnread : kStatusAllRead;
}
