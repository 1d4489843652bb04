// Streaming reader of comma-separated values (RFC 4180): one record at a time from a file,
// in a buffer of fixed size, so that memory does not grow with the input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The cells of one record. The views stay valid until the record is read into again.
class CsvRecord {
 public:
  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  // A line with nothing on it: one empty cell.
  bool IsBlankLine() const { return ends_.size() == 1 && ends_[0] == 0; }

 private:
  friend class CsvReader;
  std::string text_;               // the cells' texts, unquoted, one after the other
  std::vector<std::size_t> ends_;  // where each cell ends in text_
};

class CsvReader {
 public:
  // Reads from `in`, which stays open and owned by the caller. A UTF-8 byte-order mark at the
  // start is skipped (HadByteOrderMark tells).
  explicit CsvReader(std::FILE* in);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Reads the next record; false at the end of the input or on an error (see Failed). Records
  // end at CR LF, LF or CR; a quoted cell may hold commas, line ends and doubled quotes. A
  // quote inside an unquoted cell, or text after a closing quote, is kept as written.
  bool Next(CsvRecord& record);

  // The input line (from 1) on which the record last read began.
  std::int64_t RecordLine() const { return recordLine_; }
  bool HadByteOrderMark() const { return hadByteOrderMark_; }

  enum class Error { None, UnclosedQuote, ReadFailed };
  Error Failed() const { return error_; }

 private:
  int Peek();
  int Get();
  bool Refill();
  // The rest of a quoted cell, after its opening quote, up to and past its closing one.
  bool ReadQuoted(std::string& text);

  std::FILE* in_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool hadByteOrderMark_ = false;
  std::int64_t line_ = 1;
  std::int64_t recordLine_ = 0;
  Error error_ = Error::None;
};
