#include "csv_writer.h"

#include <cerrno>
#include <charconv>

namespace {

constexpr std::size_t kBufferBytes = 1 << 18;

bool NeedsQuotes(std::string_view text, char delimiter) {
  for (const char c : text) {
    if (c == delimiter || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

char* WriteCsvCell(char* out, std::string_view text, char delimiter) {
  if (!NeedsQuotes(text, delimiter)) {
    text.copy(out, text.size());
    return out + text.size();
  }
  *out++ = '"';
  for (const char c : text) {
    *out++ = c;
    if (c == '"') *out++ = '"';
  }
  *out++ = '"';
  return out;
}

void AppendCsvCell(std::string& out, std::string_view text, char delimiter) {
  const std::size_t size = out.size();
  out.resize(size + 2 * text.size() + 2);
  out.resize(
      static_cast<std::size_t>(WriteCsvCell(out.data() + size, text, delimiter) - out.data()));
}

char* csv_detail::WriteNumber(char* out, std::int64_t number) {
  // Places and other numbers below 100,000,000: the digit pairs from the last one back.
  if (number < 0 || number >= 100000000) return std::to_chars(out, out + 20, number).ptr;
  int rest = static_cast<int>(number);
  int digits = 1;
  for (int bound = 10; rest >= bound && digits < 8; bound *= 10) ++digits;
  char* const end = out + digits;
  char* p = end;
  for (; rest >= 100; rest /= 100) {
    p -= 2;
    WritePair(p, rest % 100);
  }
  if (rest >= 10) {
    WritePair(p - 2, rest);
  } else {
    p[-1] = static_cast<char>('0' + rest);
  }
  return end;
}

CsvWriter::CsvWriter(std::FILE* out, char delimiter, std::string_view lineEnd)
    : out_(out), delimiter_(delimiter), lineEnd_(lineEnd) {
  buffer_.reserve(kBufferBytes + 4096);
}

void CsvWriter::Separate() {
  if (!firstCell_) buffer_.push_back(delimiter_);
  firstCell_ = false;
}

void CsvWriter::Cell(std::string_view text) {
  Separate();
  AppendCsvCell(buffer_, text, delimiter_);
}

void CsvWriter::Cell(std::int64_t number) {
  char text[24];
  char* const end = WriteDelimitedNumber(text, delimiter_, number);
  buffer_.append(text + (firstCell_ ? 1 : 0), end);
  firstCell_ = false;
}

void CsvWriter::EmptyCells(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Separate();
}

void CsvWriter::EndRecord() {
  buffer_.append(lineEnd_);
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
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size() &&
      !failed_) {
    failed_ = true;
    errno_ = errno;
  }
  buffer_.clear();
  if (std::fflush(out_) != 0 && !failed_) {
    failed_ = true;
    errno_ = errno;
  }
  return !failed_;
}
