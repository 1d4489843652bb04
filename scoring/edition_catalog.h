// Every edition, by the name of its program.
#pragma once

#include <span>
#include <string_view>

#include "edition.h"

struct CatalogEntry {
  const char* program;  // "tenscore", "pentathlon-metric", ...
  const Edition* edition;
};

// The ten editions: the five disciplines in US units, then the same in metric units.
std::span<const CatalogEntry> EditionCatalog();

// The edition of a program name; null for a name that is none.
const Edition* FindEdition(std::string_view program);
