#include "csv_reader.h"

#include <cstring>

namespace {

constexpr std::size_t kBufferBytes = 1 << 18;
constexpr int kEnd = -1;

}  // namespace

CsvReader::CsvReader(std::FILE* in) : in_(in), buffer_(kBufferBytes) {
  if (Peek() == 0xEF && end_ - pos_ >= 3 && std::memcmp(&buffer_[pos_], "\xEF\xBB\xBF", 3) == 0) {
    pos_ += 3;
    hadByteOrderMark_ = true;
  }
}

bool CsvReader::Refill() {
  if (eof_) return false;
  // Keep what is left (at most a few bytes of a byte-order mark) at the front.
  const std::size_t left = end_ - pos_;
  std::memmove(buffer_.data(), buffer_.data() + pos_, left);
  pos_ = 0;
  end_ = left;
  while (end_ < buffer_.size()) {
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, in_);
    end_ += got;
    if (got == 0) {
      if (std::ferror(in_)) error_ = Error::ReadFailed;
      eof_ = true;
      break;
    }
    if (end_ >= 3) break;
  }
  return end_ > pos_;
}

int CsvReader::Peek() {
  if (pos_ == end_ && !Refill()) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::Get() {
  const int c = Peek();
  if (c != kEnd) ++pos_;
  return c;
}

bool CsvReader::ReadQuoted(std::string& text) {
  bool afterCarriageReturn = false;
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      if (error_ == Error::None) error_ = Error::UnclosedQuote;
      return false;
    }
    const char* const start = buffer_.data() + pos_;
    const char* const stop = buffer_.data() + end_;
    const char* p = start;
    for (; p < stop && *p != '"'; ++p) {
      // CR LF, LF and CR each end one line.
      if (*p == '\n' ? !afterCarriageReturn : *p == '\r') ++line_;
      afterCarriageReturn = *p == '\r';
    }
    text.append(start, p);
    pos_ += static_cast<std::size_t>(p - start);
    if (p == stop) continue;
    ++pos_;
    afterCarriageReturn = false;
    if (Peek() != '"') return true;
    Get();
    text.push_back('"');
  }
}

bool CsvReader::Next(CsvRecord& record) {
  record.text_.clear();
  record.ends_.clear();
  if (error_ != Error::None || Peek() == kEnd) return false;
  recordLine_ = line_;
  std::string& text = record.text_;
  for (;;) {
    if (Peek() == '"') {
      Get();
      if (!ReadQuoted(text)) return false;
    }
    // The unquoted cell, or what follows a closing quote: up to a comma or a line end.
    for (;;) {
      if (pos_ == end_ && !Refill()) break;
      const char* const start = buffer_.data() + pos_;
      const char* const stop = buffer_.data() + end_;
      const char* p = start;
      while (p < stop && *p != ',' && *p != '\n' && *p != '\r') ++p;
      text.append(start, p);
      pos_ += static_cast<std::size_t>(p - start);
      if (p < stop) break;
    }
    record.ends_.push_back(text.size());
    const int c = Get();
    if (c == ',') continue;
    if (c == '\r' && Peek() == '\n') Get();
    if (c != kEnd) ++line_;
    return error_ == Error::None;
  }
}
