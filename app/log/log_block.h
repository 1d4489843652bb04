// The bytes one save appends: a row record for each row with points, then the total record.
#pragma once

#include <string>

#include "app/sheet/sheet_view.h"
#include "scoring/edition.h"
#include "windows.h"

// Reads every row of the edition through the view, shown or hidden, in row order, and the
// total; all records carry the date of `date`. Texts are written whole and unescaped, in the
// ANSI code page, with CR LF line ends.
std::string ScoreLogBlock(const Edition& edition, const SheetView& view, const SYSTEMTIME& date);
