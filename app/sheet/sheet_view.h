// The cells of the score sheet as the controller reaches them, their texts in UTF-8.
#pragma once

#include <string>

enum SheetColumn : int {
  ColLabel = 0,
  ColPerformance = 1,
  ColToPerformance = 2,
  ColToPoints = 3,
  ColPoints = 4,
};

class SheetView {
 public:
  virtual ~SheetView() = default;
  virtual std::string CellText(int row, SheetColumn column) const = 0;
  virtual void SetCellText(int row, SheetColumn column, const std::string& text) = 0;
  virtual std::string TotalText() const = 0;
  virtual void SetTotalText(const std::string& text) = 0;
  // Shows or hides the row's five controls, one after the other from ColLabel to ColPoints.
  virtual void ShowRow(int row, bool shown) = 0;
  virtual void SetToggleCaption(const std::string& text) = 0;
  // The line under the total that tells why a text could not be read; empty hides it.
  virtual void SetHintText(const std::string& text) = 0;
};
