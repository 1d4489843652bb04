#include "narrow_text.h"

#include "win_text.h"

namespace scoring_detail {

NarrowText::NarrowText(const char16_t* text) {
  if (text == nullptr) return;
  if (WideCharToMultiByte(CP_ACP, 0, text, -1, buffer_.data(), kBufferBytes, nullptr, nullptr) >
      0) {
    text_ = buffer_.data();
    return;
  }
  // Too long for the buffer: size the text first, then convert it whole.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return;
  longText_.resize(static_cast<std::size_t>(bytes));
  WideCharToMultiByte(CP_ACP, 0, text, -1, longText_.data(), bytes, nullptr, nullptr);
  text_ = longText_.c_str();
}

}  // namespace scoring_detail
