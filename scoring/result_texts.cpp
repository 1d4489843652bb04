// The texts in which points, performances and the total are shown.
#include <array>

#include "decimal_reader.h"
#include "row_calculations.h"
#include "saturating.h"
#include "win_text.h"

namespace {

template <typename... Args>
std::u16string Format(const char16_t* format, Args... args) {
  std::array<WCHAR, WSPRINTF_LIMIT> buffer;
  const int length = wsprintfW(buffer.data(), format, args...);
  return std::u16string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::u16string FormatPerformance(EventKind kind, std::int32_t n) {
  const int whole = n < 0 ? 0 : n;
  if (kind == Track) return Format(u"%02d:%02d+", whole / 60, whole % 60);
  return Format(u"%2d'%2d\"+", whole / 12, whole % 12);
}

std::u16string FormatPoints(std::int32_t points) {
  return Format(u"%ld", points);
}

std::u16string TotalFromPointsTexts(std::span<const std::u16string> pointsTexts) {
  double sum = 0.0;
  for (const std::u16string& text : pointsTexts) sum = ReadDecimal(text) + sum;
  return Format(u"%d", scoring_detail::SaturatingTrunc(sum));
}
