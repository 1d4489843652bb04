// The short codes by which spreadsheets name the events ("100m", "LJ", "110mH", ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scoring/edition.h"

// The row of the edition's event that the code names, in any case ("lj", "110MH"); nothing
// when the code names no event of the edition.
std::optional<int> EventRowOfCode(const Edition& edition, std::string_view code);

// True when the text is a code of any event, in this edition or another.
bool IsEventCode(std::string_view code);

// The code of a row of the edition, as written in the list of codes ("110mH").
std::string CodeOfEventRow(const Edition& edition, int row);
