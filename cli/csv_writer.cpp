#include "csv_writer.h"

#include <charconv>

namespace {

constexpr std::size_t kBufferBytes = 1 << 18;

bool NeedsQuotes(std::string_view text) {
  for (const char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void AppendCsvCell(std::string& out, std::string_view text) {
  if (!NeedsQuotes(text)) {
    out.append(text);
    return;
  }
  out.push_back('"');
  std::size_t from = 0;
  for (std::size_t quote; (quote = text.find('"', from)) != std::string_view::npos;
       from = quote + 1) {
    out.append(text.substr(from, quote + 1 - from));
    out.push_back('"');
  }
  out.append(text.substr(from));
  out.push_back('"');
}

CsvWriter::CsvWriter(std::FILE* out) : out_(out) {
  buffer_.reserve(kBufferBytes + 4096);
}

void CsvWriter::Separate() {
  if (!firstCell_) buffer_.push_back(',');
  firstCell_ = false;
}

void CsvWriter::Cell(std::string_view text) {
  Separate();
  AppendCsvCell(buffer_, text);
}

void CsvWriter::Cell(std::int64_t number) {
  Separate();
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  buffer_.append(digits, result.ptr);
}

void CsvWriter::EmptyCells(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Separate();
}

void CsvWriter::EndRecord() {
  buffer_.append("\r\n");
  firstCell_ = true;
  FlushWhenFull();
}

void CsvWriter::Raw(std::string_view bytes) {
  buffer_.append(bytes);
  FlushWhenFull();
}

void CsvWriter::FlushWhenFull() {
  if (buffer_.size() >= kBufferBytes) Flush();
}

bool CsvWriter::Flush() {
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) {
    failed_ = true;
  }
  buffer_.clear();
  if (std::fflush(out_) != 0) failed_ = true;
  return !failed_;
}
