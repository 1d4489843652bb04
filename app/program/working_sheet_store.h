// The working sheet kept as it is typed, where the platform has a store that outlives the
// program (the browser's storage), and brought back at the next start: a reload or a closed
// tab loses nothing. Elsewhere these do nothing.
#pragma once

#include "app/sheet/score_sheet.h"
#include "app/sheet/sheet_view.h"
#include "scoring/edition.h"

// At start-up, once the sheet's controls and controller exist: the kept cells, total and page.
void RestoreWorkingSheet(const Edition& edition, SheetView& view, ScoreSheet& sheet);

// After every change of a cell and every command of the sheet.
void KeepWorkingSheet(const Edition& edition, const SheetView& view, const ScoreSheet& sheet);

// File > Exit: the next start begins with an empty sheet.
void ForgetWorkingSheet();
