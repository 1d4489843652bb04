// Writes comma-separated values (RFC 4180) through a buffer of fixed size: a cell is quoted
// when it holds a comma, a quote or a line end, records end in CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class CsvWriter {
 public:
  explicit CsvWriter(std::FILE* out);
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;
  ~CsvWriter() { Flush(); }

  void Cell(std::string_view text);
  void Cell(std::int64_t number);
  void EmptyCells(std::size_t count);
  void EndRecord();

  // Bytes written as they are, for text that is already CSV.
  void Raw(std::string_view bytes);
  // The cells that follow continue a record whose first cells were written by Raw.
  void ContinueRecord() { firstCell_ = false; }

  // Hands the buffer to the file; false when a write failed, now or before.
  bool Flush();

 private:
  void Separate();
  void FlushWhenFull();

  std::FILE* out_;
  std::string buffer_;
  bool firstCell_ = true;
  bool failed_ = false;
};

// The text of one cell as CSV, quoted when it needs to be.
void AppendCsvCell(std::string& out, std::string_view text);

// The same written at `out`, which has room for twice the text and two quotes; returns the
// end of what was written.
char* WriteCsvCell(char* out, std::string_view text);

// A comma and the number in decimal digits, at most 21 bytes, at `out`; returns the end.
char* WriteCommaAndNumber(char* out, std::int64_t number);
