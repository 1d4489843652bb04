#include "log_command.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "csv_writer.h"
#include "edition_names.h"
#include "exit_status.h"
#include "windows_1252.h"

namespace {

constexpr std::string_view kTotalCaption = "******** Total points (so far) ********";
constexpr std::string_view kFieldBreak = "\",\"";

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
      labels.push_back(Windows1252FromWide(edition->events[row].label));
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

// Reads one line, without its CR LF (or LF); false at the end of the input.
bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(in)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return c != EOF || !line.empty();
}

}  // namespace

int ConvertLog(std::FILE* in, const std::string& inputName, std::FILE* out, std::FILE* err) {
  const std::vector<std::string> labels = KnownLabels();
  CsvWriter writer(out);
  for (const char* name : {"block", "date", "event", "mark", "points"}) writer.Cell(name);
  writer.EndRecord();

  std::int64_t block = 1;
  std::int64_t lineNumber = 0;
  bool unread = false;
  std::string line;
  while (ReadLine(in, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    const std::optional<LogRecord> record = ReadRecord(line, labels);
    if (!record) {
      std::fprintf(err, "cescore: %s: line %lld is not a record of a score log\n",
                   inputName.c_str(), static_cast<long long>(lineNumber));
      unread = true;
      continue;
    }
    writer.Cell(block);
    writer.Cell(record->date);
    writer.Cell(record->isTotal ? std::string("Total") : Utf8FromWindows1252(record->event));
    writer.Cell(Utf8FromWindows1252(record->mark));
    writer.Cell(Utf8FromWindows1252(record->points));
    writer.EndRecord();
    if (record->isTotal) ++block;
  }
  if (std::ferror(in)) {
    std::fprintf(err, "cescore: %s: cannot be read\n", inputName.c_str());
    return kStatusUsage;
  }
  if (!writer.Flush()) {
    std::fprintf(err, "cescore: cannot write the output\n");
    return kStatusUsage;
  }
  return unread ? kStatusSomeUnread : kStatusAllRead;
}
