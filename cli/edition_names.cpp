#include "edition_names.h"

#include <array>

namespace {

struct NamedEdition {
  std::string_view name;
  Units units;
  const Edition* edition;
};

const std::array<NamedEdition, 2> kEditions = {{
    {"decathlon", Units::Us, &kDecathlonEdition},
    {"heptathlon", Units::Us, &kHeptathlonEdition},
}};

}  // namespace

const Edition* EditionNamed(std::string_view name, Units units) {
  for (const NamedEdition& named : kEditions) {
    if (named.name == name && named.units == units) return named.edition;
  }
  return nullptr;
}

std::vector<std::string> EditionNames() {
  std::vector<std::string> names;
  for (const NamedEdition& named : kEditions) {
    if (names.empty() || names.back() != named.name) names.emplace_back(named.name);
  }
  return names;
}

std::vector<const Edition*> AllEditions() {
  std::vector<const Edition*> editions;
  for (const NamedEdition& named : kEditions) editions.push_back(named.edition);
  return editions;
}
