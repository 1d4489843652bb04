// The editions by the names the command line gives them, in US or metric units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/edition.h"

enum class Units { Us, Metric };

// What a name given to --edition says, in any case: a discipline ("decathlon"), or the name
// of its program ("tenscore", "heptathlon"), whose metric name ("pentathlon-metric") also
// gives the units.
struct EditionName {
  std::string discipline;
  std::optional<Units> units;
};
std::optional<EditionName> ReadEditionName(std::string_view name);

// The edition of the discipline in those units, or null when the tree has none.
const Edition* EditionOf(std::string_view discipline, Units units);

// Every discipline, in the order of the list shown by --help.
std::vector<std::string> EditionNames();

// Every edition record the tree holds, in both units.
std::vector<const Edition*> AllEditions();
