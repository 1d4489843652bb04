// The texts in which points, performances and the total are shown.
#include "number_text.h"
#include "row_calculations.h"
#include "saturating.h"

using scoring_detail::EndText;
using scoring_detail::kShortTextRoom;
using scoring_detail::WriteNumber;

std::string FormatPerformance(EventKind kind, std::int32_t n) {
  const int whole = n < 0 ? 0 : n;
  std::string text(kShortTextRoom, ' ');  // "35791394:07+", "178956970' 7\"+" at most
  char* end = text.data();
  if (kind == Track) {  // "%02d:%02d+"
    end = WriteNumber(end, whole / 60, 2, '0');
    *end++ = ':';
    end = WriteNumber(end, whole % 60, 2, '0');
  } else {  // "%2d'%2d\"+"
    end = WriteNumber(end, whole / 12, 2);
    *end++ = '\'';
    end = WriteNumber(end, whole % 12, 2);
    *end++ = '"';
  }
  *end++ = '+';
  EndText(text, end);
  return text;
}

std::string FormatPoints(std::int32_t points) {
  std::string text(kShortTextRoom, ' ');
  EndText(text, WriteNumber(text.data(), points));
  return text;
}

std::string TotalFromPointsTexts(std::span<const std::string> pointsTexts) {
  double sum = 0.0;
  for (const std::string& text : pointsTexts) sum = ReadDecimal(text) + sum;
  return FormatPoints(scoring_detail::SaturatingTrunc(sum));
}
