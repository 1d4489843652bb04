// Where the controls of the sheet stand, in pixels of the main window's client area.
#pragma once

#include "windows.h"

struct ControlPlace {
  const WCHAR* className;
  int x;
  int width;
  int height;
  DWORD extraStyle;
};

// The five controls of an event row, in column order.
inline constexpr ControlPlace kRowControls[5] = {
    {u"STATIC", 5, 105, 20, 0},         // ColLabel
    {u"EDIT", 115, 45, 20, WS_BORDER},  // ColPerformance
    {u"BUTTON", 164, 10, 20, 0},        // ColToPerformance
    {u"BUTTON", 178, 10, 20, 0},        // ColToPoints
    {u"EDIT", 193, 40, 20, WS_BORDER},  // ColPoints
};

// Rows behind the first page stand in the places of the first rows and start hidden.
inline int RowTop(int row, int rowsPerPage) {
  const int slot = row < rowsPerPage ? row : row - rowsPerPage;
  return 10 + 22 * slot;
}
inline DWORD RowStyle(int row, int rowsPerPage) {
  return row < rowsPerPage ? (WS_CHILD | WS_VISIBLE) : WS_CHILD;
}
