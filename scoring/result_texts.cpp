// The texts in which points, performances and the total are shown.
#include "decimal_reader.h"
#include "row_calculations.h"
#include "saturating.h"
#include "wide_format.h"

using scoring_detail::WideFormat;

std::u16string FormatPerformance(EventKind kind, std::int32_t n) {
  const int whole = n < 0 ? 0 : n;
  if (kind == Track) return WideFormat(u"%02d:%02d+", whole / 60, whole % 60);
  return WideFormat(u"%2d'%2d\"+", whole / 12, whole % 12);
}

std::u16string FormatPoints(std::int32_t points) {
  return WideFormat(u"%ld", points);
}

std::u16string TotalFromPointsTexts(std::span<const std::u16string> pointsTexts) {
  double sum = 0.0;
  for (const std::u16string& text : pointsTexts) sum = ReadDecimal(text) + sum;
  return WideFormat(u"%d", scoring_detail::SaturatingTrunc(sum));
}
