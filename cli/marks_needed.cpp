#include "marks_needed.h"

#include "scoring/row_calculations.h"
#include "windows_1252.h"

std::string MarkNeededText(const Edition& edition, int row, std::int32_t points) {
  const EventSpec& spec = edition.events[row];
  std::int32_t n = PerformanceFromPoints(spec, points);
  // The inverse rounds a jump or throw down, which may fall short of the points: the mark is
  // decided by scoring it.
  const auto pointsOf = [&](std::int32_t whole) {
    const PerformanceForm form =
        spec.kind == Track ? PerformanceForm::Plain : PerformanceForm::FeetInches;
    return PointsFromPerformance(spec, StandardPerformance(spec, {double(whole), form, true}));
  };
  while (spec.kind == Field && pointsOf(n) < points) ++n;
  std::u16string text = FormatPerformance(spec.kind, n);
  if (!text.empty() && text.back() == u'+') text.pop_back();
  return Utf8FromWindows1252(Windows1252FromWide(text.c_str()));
}
