// Streaming reader of comma-separated values (RFC 4180): one record at a time from a file. The
// record is read in place, in a buffer that grows only to hold the longest record, so that
// memory does not grow with the input; a record costs its bytes and 12 bytes a cell, and one
// longer than kMostRecordBytes is refused.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest record read: 16 MiB, its line end not counted.
constexpr std::size_t kMostRecordBytes = std::size_t{16} << 20;

// The cells of one record. The views stay valid until the reader reads the next record.
class CsvRecord {
 public:
  std::size_t size() const { return cells_.size(); }
  std::string_view operator[](std::size_t i) const {
    const Cell& cell = cells_[i];
    return {(cell.InScratch() ? scratch_.data() : bytes_) + cell.textBegin, cell.TextLength()};
  }
  // The record's input bytes, up to the end of its last cell.
  std::size_t Bytes() const { return cells_.empty() ? 0 : cells_.back().rawEnd; }
  // Where cell i begins in the record's input bytes.
  std::size_t RawBegin(std::size_t i) const { return i == 0 ? 0 : cells_[i - 1].rawEnd + 1; }
  // A line with nothing on it: one empty cell.
  bool IsBlankLine() const { return cells_.size() == 1 && cells_[0].TextLength() == 0; }
  // The most bytes that the cells not written as read (see BytesAsWritten) may take beyond
  // their input bytes when written anew: their text twice and two quotes.
  std::size_t RewrittenBytes() const { return rewrittenBytes_; }

  // The input bytes of cells first .. last - 1 (first < last), the delimiters between them
  // included, when each of those cells stands in the input just as CsvWriter writes its text:
  // quoted exactly when it needs to be, nothing after its closing quote.
  std::optional<std::string_view> BytesAsWritten(std::size_t first, std::size_t last) const {
    for (std::size_t i = std::max(first, firstRewritten_); i < last; ++i) {
      if (!cells_[i].WrittenAsRead()) return std::nullopt;
    }
    const std::size_t begin = RawBegin(first);
    return std::string_view(bytes_ + begin, cells_[last - 1].rawEnd - begin);
  }

 private:
  friend class CsvReader;
  // Offsets from the start of the record (which is at most kMostRecordBytes long); the two
  // flags in the top bits of the length.
  struct Cell {
    static constexpr std::uint32_t kInScratch = 1u << 31;
    static constexpr std::uint32_t kWrittenAsRead = 1u << 30;
    std::uint32_t rawEnd;     // the end of the cell's input bytes; the next begins one after
    std::uint32_t textBegin;  // its text, in the record's bytes or in scratch_
    std::uint32_t lengthAndFlags;

    std::size_t TextLength() const { return lengthAndFlags & (kWrittenAsRead - 1); }
    bool InScratch() const { return (lengthAndFlags & kInScratch) != 0; }
    bool WrittenAsRead() const { return (lengthAndFlags & kWrittenAsRead) != 0; }
  };
  // Texts that are not a run of the input (those with doubled quotes), one after another, in
  // storage that is kept from record to record.
  class Scratch {
   public:
    std::size_t size() const { return size_; }
    const char* data() const { return bytes_.data(); }
    void clear() { size_ = 0; }
    void append(const char* text, std::size_t length) {
      if (length == 0) return;
      if (size_ + length > bytes_.size())
        bytes_.resize(std::max(2 * bytes_.size(), size_ + length));
      std::memcpy(bytes_.data() + size_, text, length);
      size_ += length;
    }

   private:
    std::vector<char> bytes_;
    std::size_t size_ = 0;
  };

  void Clear() {
    cells_.clear();
    scratch_.clear();
    firstRewritten_ = SIZE_MAX;
    rewrittenBytes_ = 0;
  }
  // From the fields: a cell put together field by field and then copied would be read back in
  // wider loads than it was written in, which stalls.
  void Add(std::size_t rawEnd, std::size_t textBegin, std::size_t textLength, bool textInScratch,
           bool writtenAsRead) {
    if (!writtenAsRead) {
      if (firstRewritten_ == SIZE_MAX) firstRewritten_ = cells_.size();
      rewrittenBytes_ += 2 * textLength + 2;
    }
    cells_.push_back(Cell{static_cast<std::uint32_t>(rawEnd), static_cast<std::uint32_t>(textBegin),
                          static_cast<std::uint32_t>(textLength) |
                              (textInScratch ? Cell::kInScratch : 0) |
                              (writtenAsRead ? Cell::kWrittenAsRead : 0)});
  }

  const char* bytes_ = nullptr;  // the record as read, in the reader's buffer
  Scratch scratch_;
  std::vector<Cell> cells_;
  std::size_t firstRewritten_ = SIZE_MAX;  // the first cell not written as read
  std::size_t rewrittenBytes_ = 0;
};

class CsvReader {
 public:
  // Reads from `in`, which stays open and owned by the caller, with cells separated by
  // `delimiter` (a comma, a semicolon or a tab). A UTF-8 byte-order mark at the start is
  // skipped (HadByteOrderMark tells).
  explicit CsvReader(std::FILE* in, char delimiter = ',');
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Reads the next record; false at the end of the input or on an error (see Failed). Records
  // end at CR LF, LF or CR; a quoted cell may hold delimiters, line ends and doubled quotes. A
  // quote inside an unquoted cell, or text after a closing quote, is kept as written.
  bool Next(CsvRecord& record);
  // Reads the record last read again, its cells separated by another delimiter, which the
  // records after it are read with too. A quote never closed is forgotten first.
  bool Reread(CsvRecord& record, char delimiter);

  // The input line (from 1) on which the record last read began.
  std::int64_t RecordLine() const { return recordLine_; }
  bool HadByteOrderMark() const { return hadByteOrderMark_; }
  char Delimiter() const { return delimiter_; }
  // How the record last read ended.
  enum class LineEnd { None, CrLf, Lf, Cr };
  LineEnd RecordLineEnd() const { return lineEnd_; }

  enum class Error { None, UnclosedQuote, RecordTooLong, ReadFailed };
  Error Failed() const { return error_; }
  // The system's error number when reading failed.
  int ReadErrorNumber() const { return readErrno_; }

 private:
  // Reads more input after end_, keeping the record being read (moved to the front of the
  // buffer, which grows when the record fills it); false at the end of the input, or when the
  // record would grow beyond kMostRecordBytes.
  bool Fill();
  // pos_ < end_, reading more when it is not; false at the end of the input.
  bool More() { return pos_ < end_ || Fill(); }
  // The rest of an unquoted cell, or what follows a closing quote, up to a delimiter or a line
  // end; appended to the cell's text in scratch when `toScratch`. True when it holds a quote.
  bool ReadPlain(CsvRecord& record, bool toScratch);
  // A quoted cell from its opening quote, with what follows its closing quote. Sets the
  // cell's text and whether it is written as read.
  bool ReadQuoted(CsvRecord& record, std::size_t* textBegin, std::size_t* textLength,
                  bool* inScratch, bool* writtenAsRead);
  // The record from pos_ when the buffer holds all of it and it is of the common kind: no line
  // end inside quotes, no quote inside an unquoted cell, nothing after a closing quote. False,
  // with nothing read, for any other; Next then reads it byte by byte.
  bool ReadWithinBuffer(CsvRecord& record);
  bool ReadRecord(CsvRecord& record);
  // False, failed, for a record longer than kMostRecordBytes.
  bool Within(const CsvRecord& record);
  // After the record's last cell: its line end, at pos_, taken.
  void TakeLineEnd();

  std::FILE* in_;
  char delimiter_;
  std::vector<char> buffer_;  // room after what is read into, for a sentinel at end_
  std::size_t record_ = 0;    // where the record being read begins
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool hadByteOrderMark_ = false;
  std::int64_t line_ = 1;
  std::int64_t recordLine_ = 0;
  LineEnd lineEnd_ = LineEnd::None;
  Error error_ = Error::None;
  int readErrno_ = 0;
};
