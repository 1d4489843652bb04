#include "edition_names.h"

#include "scoring/edition_catalog.h"

namespace {

constexpr std::string_view kMetricSuffix = "-metric";

// The program of the decathlon is tenscore; every other edition's program bears its name.
std::string ProgramOf(std::string_view name) {
  return name == "decathlon" ? std::string("tenscore") : std::string(name);
}

bool IsMetricProgram(std::string_view program) {
  return program.size() > kMetricSuffix.size() &&
         program.substr(program.size() - kMetricSuffix.size()) == kMetricSuffix;
}

}  // namespace

const Edition* EditionNamed(std::string_view name, Units units) {
  const std::string program = ProgramOf(name);
  if (IsMetricProgram(program)) return nullptr;  // the units are chosen by --units
  return FindEdition(units == Units::Metric ? program + std::string(kMetricSuffix) : program);
}

std::vector<std::string> EditionNames() {
  std::vector<std::string> names;
  for (const CatalogEntry& entry : EditionCatalog()) {
    const std::string_view program = entry.program;
    if (IsMetricProgram(program)) continue;
    names.emplace_back(program == "tenscore" ? "decathlon" : program);
  }
  return names;
}

std::vector<const Edition*> AllEditions() {
  std::vector<const Edition*> editions;
  for (const CatalogEntry& entry : EditionCatalog()) editions.push_back(entry.edition);
  return editions;
}
