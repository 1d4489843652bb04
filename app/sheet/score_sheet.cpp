// The score sheet controller: row actions, the page toggle and the total.
#include "score_sheet.h"

#include <vector>

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"

namespace {

constexpr int kTagCategorySize = 100;
constexpr int kCategoryToPerformance = TAG_TO_PERFORMANCE_BASE / kTagCategorySize;
constexpr int kCategoryToPoints = TAG_TO_POINTS_BASE / kTagCategorySize;
constexpr int kCategoryPageToggle = TAG_PAGE_TOGGLE / kTagCategorySize;

}  // namespace

ScoreSheet::ScoreSheet(const Edition& edition, SheetView& view) : edition_(edition), view_(view) {}

void ScoreSheet::OnCommand(std::uint16_t notification, ControlTag tag) {
  // Focus and change notifications of the edit cells: points typed by hand enter the total
  // only at the next button press or menu command.
  if (notification != 0) return;
  const int category = tag / kTagCategorySize;
  const int row = tag - kTagCategorySize * category;
  const bool isEventRow = row >= 0 && row < edition_.eventCount;
  if (category == kCategoryToPerformance && isEventRow) {
    FillPerformance(row);
  } else if (category == kCategoryToPoints && isEventRow) {
    FillPoints(row);
  } else if (category == kCategoryPageToggle && edition_.hasPageToggle) {
    TogglePage();
  }
  RecalculateTotal();
}

void ScoreSheet::FillPoints(int row) {
  const std::optional<std::int32_t> points =
      PointsForMark(edition_, edition_.events[row], view_.CellText(row, ColPerformance));
  // A row without a mark is worth nothing, not the points of a zero time.
  view_.SetCellText(row, ColPoints, points ? FormatPoints(*points) : u"");
}

void ScoreSheet::FillPerformance(int row) {
  const double points = ParsePerformance(view_.CellText(row, ColPoints));
  view_.SetCellText(row, ColPerformance, MarkNeeded(edition_, edition_.events[row], points));
}

void ScoreSheet::TogglePage() {
  const bool toSecond = page_ == FirstPage;
  page_ = toSecond ? SecondPage : FirstPage;
  view_.SetToggleCaption(toSecond ? u"<" : u">");
  const int firstPageEnd = edition_.rowsPerPage;
  const int leftBegin = toSecond ? 0 : firstPageEnd;
  const int leftEnd = toSecond ? firstPageEnd : edition_.eventCount;
  const int enteredBegin = toSecond ? firstPageEnd : 0;
  const int enteredEnd = toSecond ? edition_.eventCount : firstPageEnd;
  for (int row = leftBegin; row < leftEnd; ++row) view_.ShowRow(row, false);
  for (int row = enteredBegin; row < enteredEnd; ++row) view_.ShowRow(row, true);
}

void ScoreSheet::RecalculateTotal() {
  std::vector<std::u16string> pointsTexts;
  pointsTexts.reserve(static_cast<std::size_t>(edition_.eventCount));
  for (int row = 0; row < edition_.eventCount; ++row) {
    pointsTexts.push_back(view_.CellText(row, ColPoints));
  }
  view_.SetTotalText(TotalFromPointsTexts(pointsTexts));
}
