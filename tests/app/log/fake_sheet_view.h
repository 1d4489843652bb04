// A sheet that only holds texts: the labels of an edition, the two edit cells of each row and
// the total value.
#pragma once

#include <string>
#include <vector>

#include "app/sheet/sheet_view.h"
#include "scoring/edition.h"

class FakeSheetView : public SheetView {
 public:
  explicit FakeSheetView(const Edition& edition)
      : performances_(edition.eventCount), points_(edition.eventCount), total_(u"0") {
    for (int row = 0; row < edition.eventCount; ++row) labels_.push_back(edition.events[row].label);
  }

  // Fills one row's two edit cells.
  void SetRow(int row, std::u16string performance, std::u16string points) {
    performances_[row] = std::move(performance);
    points_[row] = std::move(points);
  }
  void SetLabel(int row, std::u16string label) { labels_[row] = std::move(label); }

  std::u16string CellText(int row, SheetColumn column) const override {
    switch (column) {
      case ColLabel:
        return labels_[row];
      case ColPerformance:
        return performances_[row];
      case ColPoints:
        return points_[row];
      default:
        return u"";
    }
  }
  void SetCellText(int row, SheetColumn column, const std::u16string& text) override {
    if (column == ColPerformance) performances_[row] = text;
    if (column == ColPoints) points_[row] = text;
  }
  std::u16string TotalText() const override { return total_; }
  void SetTotalText(const std::u16string& text) override { total_ = text; }
  void ShowRow(int, bool) override {}
  void SetToggleCaption(const std::u16string&) override {}
  void SetHintText(const std::u16string&) override {}

 private:
  std::vector<std::u16string> labels_;
  std::vector<std::u16string> performances_;
  std::vector<std::u16string> points_;
  std::u16string total_;
};
