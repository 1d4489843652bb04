#include "marks_needed.h"

#include "scoring/edition_marks.h"

std::string MarkNeededText(const Edition& edition, int row, std::int32_t points) {
  // A plan names marks as results are measured, in every edition, also in the two whose
  // score sheets show whole seconds and inches.
  Edition measured = edition;
  measured.markResolution = MarkResolution::Measured;
  std::string text = MarkNeeded(measured, edition.events[row], points);
  if (!text.empty() && text.back() == '+') text.pop_back();
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}
