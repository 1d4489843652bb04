#include "edition_catalog.h"

#include <iterator>

namespace {

constexpr CatalogEntry kCatalog[] = {
    {"tenscore", &kDecathlonEdition},
    {"heptathlon", &kHeptathlonEdition},
    {"pentathlon", &kPentathlonEdition},
    {"indoor-heptathlon", &kIndoorHeptathlonEdition},
    {"women-decathlon", &kWomenDecathlonEdition},
    {"tenscore-metric", &kDecathlonMetricEdition},
    {"heptathlon-metric", &kHeptathlonMetricEdition},
    {"pentathlon-metric", &kPentathlonMetricEdition},
    {"indoor-heptathlon-metric", &kIndoorHeptathlonMetricEdition},
    {"women-decathlon-metric", &kWomenDecathlonMetricEdition},
};

}  // namespace

std::span<const CatalogEntry> EditionCatalog() {
  return kCatalog;
}

const Edition* FindEdition(std::string_view program) {
  for (const CatalogEntry& entry : kCatalog) {
    if (program == entry.program) return entry.edition;
  }
  return nullptr;
}
