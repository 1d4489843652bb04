// Every resource a program carries, in the platform's binary formats, for one edition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "program_art.h"

namespace resource_builder {

struct BuiltResource {
  std::uint16_t type;  // RT_* number
  std::uint16_t id;
  std::string name;  // for the generated source
  std::vector<std::uint8_t> bytes;
};

inline constexpr std::uint16_t kLanguageUsEnglish = 0x0409;

// withNew: File > New above Save, as the newer programs have it.
std::vector<BuiltResource> BuildProgramResources(const EditionArt& art, std::string_view version,
                                                 bool withNew);

}  // namespace resource_builder
