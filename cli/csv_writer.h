// Writes comma-separated values (RFC 4180) through a buffer of fixed size: a cell is quoted
// when it holds the delimiter, a quote or a line end; records end in CR LF or in LF.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// How the output's records end: as the input's do (CR LF after CR LF, else LF), or chosen.
enum class LineEnding { FollowInput, CrLf, Lf };

class CsvWriter {
 public:
  // Cells separated by `delimiter`, records ended by `lineEnd` ("\r\n" or "\n").
  explicit CsvWriter(std::FILE* out, char delimiter = ',', std::string_view lineEnd = "\r\n");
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
  // The system's error number of the write that failed.
  int ErrorNumber() const { return errno_; }

 private:
  void Separate();
  void FlushWhenFull();

  std::FILE* out_;
  char delimiter_;
  std::string_view lineEnd_;
  std::string buffer_;
  bool firstCell_ = true;
  bool failed_ = false;
  int errno_ = 0;
};

// The text of one cell as CSV, quoted when it needs to be.
void AppendCsvCell(std::string& out, std::string_view text, char delimiter = ',');

// The same written at `out`, which has room for twice the text and two quotes; returns the
// end of what was written.
char* WriteCsvCell(char* out, std::string_view text, char delimiter);

namespace csv_detail {

// "00" to "99": the digits of a number two at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline char* WritePair(char* out, int pair) {
  std::memcpy(out, &kDigitPairs[2 * static_cast<std::size_t>(pair)], 2);
  return out + 2;
}

// Any number in decimal digits at `out`; returns the end.
char* WriteNumber(char* out, std::int64_t number);

}  // namespace csv_detail

// The delimiter and the number in decimal digits, at most 21 bytes, at `out`; returns the
// end. Inline: points and totals, the numbers written most, stay below 10,000.
inline char* WriteDelimitedNumber(char* out, char delimiter, std::int64_t number) {
  using csv_detail::WritePair;
  *out++ = delimiter;
  if (number < 0 || number >= 10000) return csv_detail::WriteNumber(out, number);
  const int high = static_cast<int>(number) / 100;
  const int low = static_cast<int>(number) % 100;
  if (high == 0) {
    if (low < 10) {
      *out = static_cast<char>('0' + low);
      return out + 1;
    }
    return WritePair(out, low);
  }
  if (high < 10) {
    *out++ = static_cast<char>('0' + high);
  } else {
    out = WritePair(out, high);
  }
  return WritePair(out, low);
}
