#include "edition_names.h"

#include "scoring/edition_catalog.h"

namespace {

constexpr std::string_view kMetricSuffix = "-metric";

// The program of the decathlon is tenscore; every other edition's program bears its name.
std::string ProgramOf(std::string_view discipline) {
  return discipline == "decathlon" ? std::string("tenscore") : std::string(discipline);
}

bool IsMetricProgram(std::string_view program) {
  return program.size() > kMetricSuffix.size() &&
         program.substr(program.size() - kMetricSuffix.size()) == kMetricSuffix;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

std::optional<EditionName> ReadEditionName(std::string_view name) {
  std::string base = Lowered(name);
  std::optional<Units> units;
  if (IsMetricProgram(base)) {
    base.resize(base.size() - kMetricSuffix.size());
    units = Units::Metric;
  }
  std::string discipline = base == "tenscore" ? std::string("decathlon") : base;
  if (FindEdition(ProgramOf(discipline)) == nullptr) return std::nullopt;
  return EditionName{std::move(discipline), units};
}

const Edition* EditionOf(std::string_view discipline, Units units) {
  const std::string program = ProgramOf(discipline);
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
