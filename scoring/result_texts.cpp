// The texts in which points, performances and the total are shown.
#include "number_text.h"
#include "row_calculations.h"
#include "saturating.h"

using scoring_detail::AppendNumber;

std::string FormatPerformance(EventKind kind, std::int32_t n) {
  const int whole = n < 0 ? 0 : n;
  std::string text;
  if (kind == Track) {  // "%02d:%02d+"
    AppendNumber(text, whole / 60, 2, '0');
    text += ':';
    AppendNumber(text, whole % 60, 2, '0');
  } else {  // "%2d'%2d\"+"
    AppendNumber(text, whole / 12, 2);
    text += '\'';
    AppendNumber(text, whole % 12, 2);
    text += '"';
  }
  text += '+';
  return text;
}

std::string FormatPoints(std::int32_t points) {
  std::string text;
  AppendNumber(text, points);
  return text;
}

std::string TotalFromPointsTexts(std::span<const std::string> pointsTexts) {
  double sum = 0.0;
  for (const std::string& text : pointsTexts) sum = ReadDecimal(text) + sum;
  return FormatPoints(scoring_detail::SaturatingTrunc(sum));
}
