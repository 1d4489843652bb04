#include "marks_needed.h"

#include "scoring/row_calculations.h"
#include "windows_1252.h"

std::string MarkNeededText(const Edition& edition, int row, std::int32_t points) {
  const EventSpec& spec = edition.events[row];
  std::u16string text = FormatPerformance(spec.kind, PerformanceFromPoints(spec, points));
  if (!text.empty() && text.back() == u'+') text.pop_back();
  return Utf8FromWindows1252(Windows1252FromWide(text.c_str()));
}
