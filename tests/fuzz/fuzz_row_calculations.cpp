// Feeds arbitrary narrow texts through the cell readers, both formulas of every event of every
// edition, the performance texts, the marks needed and the total.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void RunRows(const Edition& edition, const std::string& text) {
  const PerformanceReading reading = ReadPerformanceText(text);
  for (int row = 0; row < edition.eventCount; ++row) {
    const EventSpec& spec = edition.events[row];
    const std::int32_t points =
        PointsFromPerformance(spec, StandardPerformance(edition, spec, reading));
    Check(points >= 0);
    const std::string pointsText = FormatPoints(points);
    const std::int32_t n = PerformanceFromPoints(spec, reading.value);
    const std::string performance = FormatPerformance(spec.kind, n);
    // Every performance text reads back to what it shows.
    Check(ParsePerformance(performance) == (n < 0 ? 0 : n));
    Check(ReadDecimal(pointsText) == points);
    // Every time and mark earns up to 1400 points in every event: the mark needed, typed
    // back, earns them.
    const std::string needed = MarkNeeded(edition, spec, reading.value);
    const std::optional<std::int32_t> earned = PointsForMark(edition, spec, needed);
    Check(earned.has_value());
    if (edition.markResolution == MarkResolution::Measured && reading.value > 0 &&
        reading.value <= 1400) {
      Check(*earned >= reading.value);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // The controls' texts end at their first zero.
  text.resize(std::char_traits<char>::length(text.c_str()));

  ReadDecimal(text);
  ParsePerformance(text);
  for (const CatalogEntry& entry : EditionCatalog()) RunRows(*entry.edition, text);

  // The total over pieces of the text, as separate points cells.
  std::vector<std::string> cells;
  for (std::size_t start = 0; start < text.size(); start += 7)
    cells.push_back(text.substr(start, 7));
  cells.push_back(text);
  Check(!TotalFromPointsTexts(cells).empty());
  return 0;
}
