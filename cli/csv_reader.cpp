#include "csv_reader.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "read_progress.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kBufferBytes = 1 << 18;
// After the bytes read: the sentinel, and bytes that a run's search may load with it.
constexpr std::size_t kTail = 16;

#if defined(__SSE2__)

// Finds the end of a run of a cell's text: the first stop (the delimiter, a line end or a
// quote), or the sentinel at the end of the input read. Sixteen bytes at a time, which the
// tail after the sentinel makes room for.
class Stops {
 public:
  explicit Stops(char delimiter)
      : delimiter_(_mm_set1_epi8(delimiter)),
        quote_(_mm_set1_epi8('"')),
        carriageReturn_(_mm_set1_epi8('\r')),
        lineFeed_(_mm_set1_epi8('\n')) {}

  const char* RunEnd(const char* p) const {
    for (;; p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i stops = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(bytes, delimiter_), _mm_cmpeq_epi8(bytes, quote_)),
          _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn_), _mm_cmpeq_epi8(bytes, lineFeed_)));
      const int found = _mm_movemask_epi8(stops);
      if (found != 0) return p + __builtin_ctz(static_cast<unsigned>(found));
    }
  }

 private:
  __m128i delimiter_, quote_, carriageReturn_, lineFeed_;
};

#else

// Finds the end of a run of a cell's text: the first stop (the delimiter, a line end or a
// quote), or the sentinel at the end of the input read.
class Stops {
 public:
  explicit Stops(char delimiter) {
    for (const char c : {delimiter, '\r', '\n', '"'}) stops_[static_cast<unsigned char>(c)] = true;
  }

  const char* RunEnd(const char* p) const {
    while (!stops_[static_cast<unsigned char>(*p)]) ++p;
    return p;
  }

 private:
  std::array<bool, 256> stops_{};
};

#endif

}  // namespace

CsvReader::CsvReader(std::FILE* in, char delimiter)
    : in_(in), delimiter_(delimiter), buffer_(kBufferBytes + kTail) {
  buffer_[0] = '\n';
  if (More() && end_ - pos_ >= 3 && std::memcmp(&buffer_[pos_], "\xEF\xBB\xBF", 3) == 0) {
    pos_ += 3;
    hadByteOrderMark_ = true;
  }
}

bool CsvReader::Fill() {
  if (eof_) return false;
  if (record_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + record_, end_ - record_);
    pos_ -= record_;
    end_ -= record_;
    record_ = 0;
  }
  if (end_ > kMostRecordBytes + 2) {  // the record, and the line end it has not reached
    error_ = Error::RecordTooLong;
    eof_ = true;
    return false;
  }
  if (end_ + kTail == buffer_.size()) buffer_.resize(2 * end_ + kTail);
  const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - kTail - end_, in_);
  if (got == 0) {
    if (std::ferror(in_)) {
      error_ = Error::ReadFailed;
      readErrno_ = errno;
    }
    eof_ = true;
  }
  end_ += got;
#if defined(__EMSCRIPTEN__)
  CountBytesRead(got);
#endif
  buffer_[end_] = '\n';
  return got > 0;
}

bool CsvReader::ReadPlain(CsvRecord& record, bool toScratch) {
  const Stops stops(delimiter_);
  bool quote = false;
  while (More()) {
    const char* const start = buffer_.data() + pos_;
    const char* p = stops.RunEnd(start);
    const bool atQuote = p < buffer_.data() + end_ && *p == '"';
    if (atQuote) ++p;
    quote = quote || atQuote;
    if (toScratch) record.scratch_.append(start, static_cast<std::size_t>(p - start));
    pos_ += static_cast<std::size_t>(p - start);
    if (pos_ < end_ && !atQuote) break;  // at a delimiter or a line end
  }
  return quote;
}

bool CsvReader::ReadQuoted(CsvRecord& record, std::size_t* textBeginOut, std::size_t* textLength,
                           bool* inScratchOut, bool* writtenAsRead) {
  const Stops stops(delimiter_);
  CsvRecord::Scratch& scratch = record.scratch_;
  ++pos_;
  // Offsets from the start of the record, which stay valid when the buffer moves.
  const std::size_t textBegin = pos_ - record_;
  std::size_t scratchBegin = 0;
  std::size_t uncopied = textBegin;  // the text from here on is not yet in scratch
  bool inScratch = false;
  bool needsQuotes = false;
  bool afterCarriageReturn = false;
  for (;;) {
    if (!More()) {
      if (error_ == Error::None) error_ = Error::UnclosedQuote;
      return false;
    }
    const char* const start = buffer_.data() + pos_;
    const char* const p = stops.RunEnd(start);
    if (p != start) afterCarriageReturn = false;
    pos_ += static_cast<std::size_t>(p - start);
    if (pos_ == end_) continue;
    const char c = *p;
    ++pos_;
    if (c == '"' && (!More() || buffer_[pos_] != '"')) break;  // the closing quote
    needsQuotes = true;
    if (c == '"') {
      // A doubled quote: one quote of the text, which is then no run of the input.
      if (!inScratch) scratchBegin = scratch.size();
      inScratch = true;
      scratch.append(buffer_.data() + record_ + uncopied, pos_ - record_ - uncopied);
      ++pos_;
      uncopied = pos_ - record_;
      afterCarriageReturn = false;
    } else if (c == '\r') {
      // CR LF, LF and CR each end one line.
      ++line_;
      afterCarriageReturn = true;
    } else if (c == '\n') {
      if (!afterCarriageReturn) ++line_;
      afterCarriageReturn = false;
    } else {
      afterCarriageReturn = false;
    }
  }
  const std::size_t textEnd = pos_ - 1 - record_;
  const bool textFollows =
      More() && buffer_[pos_] != delimiter_ && buffer_[pos_] != '\r' && buffer_[pos_] != '\n';
  if (textFollows && !inScratch) {
    scratchBegin = scratch.size();
    inScratch = true;
  }
  if (inScratch && textEnd > uncopied) {
    scratch.append(buffer_.data() + record_ + uncopied, textEnd - uncopied);
  }
  if (textFollows) ReadPlain(record, true);
  *inScratchOut = inScratch;
  *textBeginOut = inScratch ? scratchBegin : textBegin;
  *textLength = (inScratch ? scratch.size() : textEnd) - *textBeginOut;
  *writtenAsRead = needsQuotes && !textFollows;
  return true;
}

bool CsvReader::ReadWithinBuffer(CsvRecord& record) {
  const Stops stops(delimiter_);
  const char delimiter = delimiter_;
  const char* const start = buffer_.data() + record_;
  const char* const end = buffer_.data() + end_;
  const char* p = buffer_.data() + pos_;
  CsvRecord::Scratch& scratch = record.scratch_;
  for (;;) {
    // The cell's fields, held apart until the cell is made in the record's storage.
    std::size_t textBegin = static_cast<std::size_t>(p - start);
    std::size_t textLength = 0;
    bool inScratch = false;
    bool writtenAsRead = true;
    if (*p != '"') {
      const char* const stop = stops.RunEnd(p);
      if (stop == end || *stop == '"') return false;
      textLength = static_cast<std::size_t>(stop - p);
      p = stop;
    } else {
      const char* const text = p + 1;
      const char* uncopied = text;  // the text from here on is not yet in scratch
      bool delimiterInside = false;
      const char* stop = stops.RunEnd(text);
      for (;; stop = stops.RunEnd(stop + 1)) {
        if (stop + 1 >= end) return false;
        if (*stop == delimiter) {
          delimiterInside = true;
          continue;
        }
        if (*stop != '"') return false;  // a line end inside the quotes
        if (stop[1] != '"') break;       // the closing quote
        // A doubled quote: one quote of the text, which is then no run of the input.
        if (!inScratch) textBegin = scratch.size();
        inScratch = true;
        scratch.append(uncopied, static_cast<std::size_t>(stop + 1 - uncopied));
        uncopied = ++stop + 1;
      }
      if (stop[1] != delimiter && stop[1] != '\r' && stop[1] != '\n') return false;  // text follows
      if (inScratch) {
        scratch.append(uncopied, static_cast<std::size_t>(stop - uncopied));
        textLength = scratch.size() - textBegin;
      } else {
        textBegin = static_cast<std::size_t>(text - start);
        textLength = static_cast<std::size_t>(stop - text);
      }
      writtenAsRead = delimiterInside || inScratch;  // else quoted when it need not be
      p = stop + 1;
    }
    record.Add(static_cast<std::size_t>(p - start), textBegin, textLength, inScratch,
               writtenAsRead);
    const char c = *p++;
    if (c == delimiter) continue;
    if (c == '\r') {
      if (p == end) return false;
      if (*p == '\n') {
        ++p;
        lineEnd_ = LineEnd::CrLf;
      } else {
        lineEnd_ = LineEnd::Cr;
      }
    } else {
      lineEnd_ = LineEnd::Lf;
    }
    break;
  }
  pos_ = static_cast<std::size_t>(p - buffer_.data());
  ++line_;
  return true;
}

void CsvReader::TakeLineEnd() {
  lineEnd_ = LineEnd::None;
  if (!More()) return;
  const char c = buffer_[pos_++];
  lineEnd_ = c == '\n' ? LineEnd::Lf : LineEnd::Cr;
  if (c == '\r' && More() && buffer_[pos_] == '\n') {
    ++pos_;
    lineEnd_ = LineEnd::CrLf;
  }
  ++line_;
}

bool CsvReader::ReadRecord(CsvRecord& record) {
  recordLine_ = line_;
  if (ReadWithinBuffer(record)) {
    record.bytes_ = buffer_.data() + record_;
    return Within(record);
  }
  record.Clear();
  for (;;) {
    std::size_t textBegin = pos_ - record_;
    std::size_t textLength = 0;
    bool inScratch = false;
    bool writtenAsRead = true;
    if (More() && buffer_[pos_] == '"') {
      if (!ReadQuoted(record, &textBegin, &textLength, &inScratch, &writtenAsRead)) return false;
    } else {
      writtenAsRead = !ReadPlain(record, false);
      textLength = pos_ - record_ - textBegin;
    }
    if (error_ != Error::None) return false;
    record.Add(pos_ - record_, textBegin, textLength, inScratch, writtenAsRead);
    if (More() && buffer_[pos_] == delimiter_) {
      ++pos_;
      continue;
    }
    if (error_ != Error::None) return false;
    TakeLineEnd();
    break;
  }
  record.bytes_ = buffer_.data() + record_;
  return error_ == Error::None && Within(record);
}

bool CsvReader::Within(const CsvRecord& record) {
  if (record.Bytes() <= kMostRecordBytes) return true;
  error_ = Error::RecordTooLong;
  return false;
}

bool CsvReader::Next(CsvRecord& record) {
  record.Clear();
  record.bytes_ = nullptr;
  if (error_ != Error::None) return false;
  record_ = pos_;
  if (!More()) return false;
  return ReadRecord(record);
}

bool CsvReader::Reread(CsvRecord& record, char delimiter) {
  record.Clear();
  record.bytes_ = nullptr;
  // A quote left open under one delimiter may close under another; other errors stay.
  if (error_ == Error::UnclosedQuote) error_ = Error::None;
  if (error_ != Error::None) return false;
  delimiter_ = delimiter;
  pos_ = record_;
  line_ = recordLine_;
  return ReadRecord(record);
}
