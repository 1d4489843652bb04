// The pictures the programs carry: the About picture of each edition (240 x 325, 16 colours)
// and the program icon (64 x 64) that both editions share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "image.h"

namespace resource_builder {

enum class Edition { Decathlon, Heptathlon };
std::optional<Edition> EditionNamed(std::string_view name);  // "decathlon", "heptathlon"

struct EditionArt {
  std::string name;
  std::string subtitle;
  int eventCount;
};
EditionArt ArtOf(Edition edition);

inline constexpr int kAboutWidth = 240;
inline constexpr int kAboutHeight = 325;
inline constexpr int kIconSide = 64;

// The About picture's colours, 0x00RRGGBB; the picture uses no others.
extern const std::array<std::uint32_t, 16> kAboutPalette;

Image DrawAboutPicture(Edition edition, std::string_view version);
Image DrawAppIcon();

}  // namespace resource_builder
