// A wide text formatted by the platform's wsprintfW.
#pragma once

#include <array>
#include <string>

#include "win_text.h"

namespace scoring_detail {

template <typename... Args>
std::u16string WideFormat(const char16_t* format, Args... args) {
  std::array<WCHAR, WSPRINTF_LIMIT> buffer;
  const int length = wsprintfW(buffer.data(), format, args...);
  return std::u16string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace scoring_detail
