// The score sheet controller: row actions, the page toggle, the total, the hint and undo.
#include "score_sheet.h"

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"
#include "scoring/sheet_mark.h"

namespace {

constexpr int kTagCategorySize = 100;
constexpr int kCategoryToPerformance = TAG_TO_PERFORMANCE_BASE / kTagCategorySize;
constexpr int kCategoryToPoints = TAG_TO_POINTS_BASE / kTagCategorySize;
constexpr int kCategoryPageToggle = TAG_PAGE_TOGGLE / kTagCategorySize;
constexpr std::uint16_t kCellChanged = 0x0300;  // EN_CHANGE

}  // namespace

ScoreSheet::ScoreSheet(const Edition& edition, SheetView& view) : edition_(edition), view_(view) {}

void ScoreSheet::OnCommand(std::uint16_t notification, ControlTag tag) {
  // The hint speaks of the text as it was pressed on; an edit makes it stale.
  if (notification == kCellChanged) ShowHint("");
  // Focus and change notifications of the edit cells: points typed by hand enter the total
  // only at the next button press or menu command.
  if (notification != 0) return;
  ShowHint("");
  const int category = tag / kTagCategorySize;
  const int row = tag - kTagCategorySize * category;
  const bool isEventRow = row >= 0 && row < edition_.eventCount;
  if (category == kCategoryToPerformance && isEventRow) {
    undo_.clear();
    FillPerformance(row);
  } else if (category == kCategoryToPoints && isEventRow) {
    undo_.clear();
    FillPoints(row);
  } else if (category == kCategoryPageToggle && edition_.hasPageToggle) {
    TogglePage();
  }
  RecalculateTotal();
}

void ScoreSheet::FillPoints(int row) {
  const SheetMark mark =
      ReadSheetMark(edition_, edition_.events[row], view_.CellText(row, ColPerformance));
  // A row without a mark, or with a text that is none, is worth nothing.
  Change(row, ColPoints, mark.status == MarkStatus::Scored ? FormatPoints(mark.points) : "");
  ShowHint(mark.hint);
}

void ScoreSheet::FillPerformance(int row) {
  const SheetPoints points = ReadSheetPoints(view_.CellText(row, ColPoints));
  // An empty points cell asks for the mark at 0 points.
  Change(row, ColPerformance,
         points.status == MarkStatus::Unreadable
             ? ""
             : MarkNeeded(edition_, edition_.events[row], points.points));
  ShowHint(points.hint);
}

void ScoreSheet::TogglePage() {
  const bool toSecond = page_ == FirstPage;
  page_ = toSecond ? SecondPage : FirstPage;
  view_.SetToggleCaption(toSecond ? "<" : ">");
  const int firstPageEnd = edition_.rowsPerPage;
  const int leftBegin = toSecond ? 0 : firstPageEnd;
  const int leftEnd = toSecond ? firstPageEnd : edition_.eventCount;
  const int enteredBegin = toSecond ? firstPageEnd : 0;
  const int enteredEnd = toSecond ? edition_.eventCount : firstPageEnd;
  for (int row = leftBegin; row < leftEnd; ++row) view_.ShowRow(row, false);
  for (int row = enteredBegin; row < enteredEnd; ++row) view_.ShowRow(row, true);
}

void ScoreSheet::RecalculateTotal() {
  std::vector<std::string> pointsTexts;
  pointsTexts.reserve(static_cast<std::size_t>(edition_.eventCount));
  for (int row = 0; row < edition_.eventCount; ++row) {
    pointsTexts.push_back(view_.CellText(row, ColPoints));
  }
  view_.SetTotalText(TotalFromPointsTexts(pointsTexts));
}

void ScoreSheet::ShowHint(const std::string& hint) {
  if (hint.empty() && !hintShown_) return;
  hintShown_ = !hint.empty();
  view_.SetHintText(hint);
}

void ScoreSheet::Change(int row, SheetColumn column, const std::string& text) {
  undo_.push_back({row, column, view_.CellText(row, column)});
  view_.SetCellText(row, column, text);
}

bool ScoreSheet::Undo() {
  if (undo_.empty()) return false;
  const std::vector<CellBefore> cells = std::move(undo_);
  undo_.clear();
  ShowHint("");
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    view_.SetCellText(cell->row, cell->column, cell->text);
  }
  RecalculateTotal();
  return true;
}

void ScoreSheet::Clear() {
  undo_.clear();
  ShowHint("");
  for (int row = 0; row < edition_.eventCount; ++row) {
    for (const SheetColumn column : {ColPerformance, ColPoints}) {
      if (!view_.CellText(row, column).empty()) Change(row, column, "");
    }
  }
  RecalculateTotal();
}

bool ScoreSheet::HasText() const {
  for (int row = 0; row < edition_.eventCount; ++row) {
    if (!view_.CellText(row, ColPerformance).empty() || !view_.CellText(row, ColPoints).empty()) {
      return true;
    }
  }
  return false;
}
