// What tells the editions apart in their pictures.
#include <string>

#include "program_art.h"

namespace resource_builder {
namespace {

struct Discipline {
  std::string_view picture;
  EditionArt art;  // in US units
};

const Discipline kDisciplines[] = {
    {"decathlon", {"Tenscore", "", "Decathlon points", 10}},
    {"heptathlon", {"Sevenscore", "", "Heptathlon points", 7}},
    {"pentathlon", {"Fivescore", "", "Pentathlon points", 5}},
    {"indoor-heptathlon", {"Sevenscore", "Indoor", "Indoor heptathlon points", 7}},
    {"women-decathlon", {"Tenscore", "Women", "Women's decathlon points", 10}},
};

constexpr std::string_view kMetricSuffix = "-metric";

}  // namespace

// Takes the suffix off first, so one table row serves both unit systems: "heptathlon-metric" finds
// "heptathlon" and returns the subtitle "Heptathlon points, metric units".
std::optional<EditionArt> ArtNamed(std::string_view picture) {
  const bool metric = picture.ends_with(kMetricSuffix);
  if (metric) picture.remove_suffix(kMetricSuffix.size());
  for (const Discipline& discipline : kDisciplines) {
    if (discipline.picture != picture) continue;
    // A copy, because the units are appended to it while the table stays constant.
    EditionArt art = discipline.art;
    art.subtitle += metric ? ", metric units" : ", US units";
    return art;
  }
  // Reached for an unknown or empty name and for the bare suffix; main then prints its usage text.
  return std::nullopt;
}

}  // namespace resource_builder
