// The score sheet controller: turns button presses and menu commands into row calculations,
// page changes and the total, tells on the hint line what it could not read, and keeps the
// cells of the last change for one undo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control_tag.h"
#include "scoring/edition.h"
#include "sheet_view.h"

enum SheetPage : int { FirstPage = 0, SecondPage = 1 };

class ScoreSheet {
 public:
  ScoreSheet(const Edition& edition, SheetView& view);

  // notification: high word of the command's wParam; tag: the sender's ControlTag, 0 without
  // a sender. Notification 0 (a press or a menu command) runs the tag's row action and
  // recomputes the total; an edit cell's change (EN_CHANGE) takes the hint away.
  void OnCommand(std::uint16_t notification, ControlTag tag);

  // Puts back the cells that the last row action (or Clear) changed, once; false when there
  // is nothing to put back. The total follows.
  bool Undo();
  // Empties every performance and points cell; the total becomes 0.
  void Clear();
  // Whether any performance or points cell holds text.
  bool HasText() const;

  SheetPage Page() const { return page_; }

 private:
  struct CellBefore {
    int row;
    SheetColumn column;
    std::string text;
  };

  void FillPerformance(int row);
  void FillPoints(int row);
  void TogglePage();
  void RecalculateTotal();
  void ShowHint(const std::string& hint);
  // Writes a cell, keeping its text before for Undo.
  void Change(int row, SheetColumn column, const std::string& text);

  const Edition& edition_;
  SheetView& view_;
  SheetPage page_ = FirstPage;
  bool hintShown_ = false;
  std::vector<CellBefore> undo_;
};
