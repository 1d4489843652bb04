// The editions by the names the command line gives them, in US or metric units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoring/edition.h"

enum class Units { Us, Metric };

// The edition of that name in those units, or null when the tree has none.
const Edition* EditionNamed(std::string_view name, Units units);

// Every edition name, in the order of the list shown by --help.
std::vector<std::string> EditionNames();

// Every edition record the tree holds, in both units.
std::vector<const Edition*> AllEditions();
