// Where the controls of the sheet stand, in pixels of the main window's client area.
#pragma once

#include "scoring/edition.h"
#include "windows.h"

struct ControlPlace {
  const WCHAR* className;
  int x;
  int width;
  int height;
  DWORD extraStyle;
};

struct SheetLayout {
  ControlPlace row[5];  // the five controls of an event row, in column order
  int totalValueX;      // the total stands under the performance cells
  int pageToggleX;      // the page toggle under the right end of the points cells
};

// The first two programs: a performance cell for whole seconds and inches ("04:05+").
inline constexpr SheetLayout kClassicLayout = {
    {
        {u"STATIC", 5, 105, 20, 0},         // ColLabel
        {u"EDIT", 115, 45, 20, WS_BORDER},  // ColPerformance
        {u"BUTTON", 164, 10, 20, 0},        // ColToPerformance
        {u"BUTTON", 178, 10, 20, 0},        // ColToPoints
        {u"EDIT", 193, 40, 20, WS_BORDER},  // ColPoints
    },
    115,
    211,
};

// Marks to the hundredth and the quarter inch ("104'10.25\"+", "8:55.00+") need 69 pixels of
// text; the points cell keeps room for four digits and the labels theirs ("100 m hurdles
// (sec)"), so the cells stand two pixels apart across the whole width.
inline constexpr SheetLayout kWideMarksLayout = {
    {
        {u"STATIC", 2, 104, 20, 0},
        {u"EDIT", 108, 73, 20, WS_BORDER},
        {u"BUTTON", 183, 10, 20, 0},
        {u"BUTTON", 195, 10, 20, 0},
        {u"EDIT", 207, 32, 20, WS_BORDER},
    },
    108,
    219,
};

inline const SheetLayout& LayoutOf(RowLayout layout) {
  return layout == RowLayout::WideMarks ? kWideMarksLayout : kClassicLayout;
}

// Rows behind the first page stand in the places of the first rows and start hidden.
inline int RowTop(int row, int rowsPerPage) {
  const int slot = row < rowsPerPage ? row : row - rowsPerPage;
  return 10 + 22 * slot;
}
inline DWORD RowStyle(int row, int rowsPerPage) {
  return row < rowsPerPage ? (WS_CHILD | WS_VISIBLE) : WS_CHILD;
}
