// A cell text in the ANSI code page, the only form in which numbers are read from it.
#pragma once

#include <array>
#include <string>

namespace scoring_detail {

class NarrowText {
 public:
  // A null text reads as empty. A text whose narrow form fits in 255 bytes, the terminator
  // included, is converted into a buffer of that size; a longer one is converted whole.
  explicit NarrowText(const char16_t* text);
  NarrowText(const NarrowText&) = delete;
  NarrowText& operator=(const NarrowText&) = delete;

  const char* c_str() const { return text_; }

 private:
  static constexpr int kBufferBytes = 255;
  std::array<char, kBufferBytes> buffer_;
  std::string longText_;
  const char* text_ = "";
};

}  // namespace scoring_detail
