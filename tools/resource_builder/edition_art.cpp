// What tells the two editions apart in their pictures.
#include "program_art.h"

namespace resource_builder {

std::optional<Edition> EditionNamed(std::string_view name) {
  if (name == "decathlon") return Edition::Decathlon;
  if (name == "heptathlon") return Edition::Heptathlon;
  return std::nullopt;
}

EditionArt ArtOf(Edition edition) {
  if (edition == Edition::Decathlon) return {"Tenscore", "Decathlon points, US units", 10};
  return {"Sevenscore", "Heptathlon points, US units", 7};
}

}  // namespace resource_builder
