// The score sheet controller: turns button presses and menu commands into row calculations,
// page changes and the total.
#pragma once

#include <cstdint>

#include "control_tag.h"
#include "scoring/edition.h"
#include "sheet_view.h"

enum SheetPage : int { FirstPage = 0, SecondPage = 1 };

class ScoreSheet {
 public:
  ScoreSheet(const Edition& edition, SheetView& view);

  // notification: high word of the command's wParam; tag: the sender's ControlTag, 0 without
  // a sender. Only notification 0 does anything.
  void OnCommand(std::uint16_t notification, ControlTag tag);

  SheetPage Page() const { return page_; }

 private:
  void FillPerformance(int row);
  void FillPoints(int row);
  void TogglePage();
  void RecalculateTotal();

  const Edition& edition_;
  SheetView& view_;
  SheetPage page_ = FirstPage;
};
