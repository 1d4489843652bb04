// The grid of controls that puts the score sheet on the screen, its fonts and colours, the
// colour hook, and the sheet view on those controls.
#pragma once

#include "app/sheet/sheet_view.h"
#include "scoring/edition.h"
#include "windows.h"

// Creates the two fonts, the two text colours and every control of the sheet inside the main
// window, and marks each control with its ControlTag. `background` is the brush the colour
// hook hands back for statics and edit cells.
void CreateSheetControls(HINSTANCE instance, HWND mainWindow, const Edition& edition,
                         HBRUSH background);

// The colour hook for WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: selects the control's font and
// text colour by its tag, makes the text transparent, returns the background brush.
HBRUSH ApplyControlStyle(HDC dc, HWND control);

// The keypad covers the hint line: while it is up, the hint stands in the navigation bar.
void PlaceHintAboveKeypad(bool keypadUp);

// The event row and column of a performance or points cell; false for any other window.
bool FindSheetCell(HWND control, int* row, SheetColumn* column);
// The control of an event row's column; null outside the sheet.
HWND SheetCell(int row, SheetColumn column);

// The sheet view on the controls made by CreateSheetControls.
SheetView& SheetControlsView();
