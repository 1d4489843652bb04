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
      : performances_(edition.eventCount), points_(edition.eventCount), total_("0") {
    // The labels are ASCII, the same in UTF-16 and UTF-8.
    for (int row = 0; row < edition.eventCount; ++row) {
      const std::u16string label = edition.events[row].label;
      labels_.emplace_back(label.begin(), label.end());
    }
  }

  // Fills one row's two edit cells.
  void SetRow(int row, std::string performance, std::string points) {
    performances_[row] = std::move(performance);
    points_[row] = std::move(points);
  }
  void SetLabel(int row, std::string label) { labels_[row] = std::move(label); }

  std::string CellText(int row, SheetColumn column) const override {
    switch (column) {
      case ColLabel:
        return labels_[row];
      case ColPerformance:
        return performances_[row];
      case ColPoints:
        return points_[row];
      default:
        return "";
    }
  }
  void SetCellText(int row, SheetColumn column, const std::string& text) override {
    if (column == ColPerformance) performances_[row] = text;
    if (column == ColPoints) points_[row] = text;
  }
  std::string TotalText() const override { return total_; }
  void SetTotalText(const std::string& text) override { total_ = text; }
  void ShowRow(int, bool) override {}
  void SetToggleCaption(const std::string&) override {}
  void SetHintText(const std::string&) override {}

 private:
  std::vector<std::string> labels_;
  std::vector<std::string> performances_;
  std::vector<std::string> points_;
  std::string total_;
};
