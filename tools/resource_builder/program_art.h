// The pictures the programs carry: the About picture of each edition (240 x 325, 16 colours)
// and the program icon (64 x 64) that every edition shares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "image.h"

namespace resource_builder {

// What tells the editions apart in their About pictures.
struct EditionArt {
  std::string name;       // the program's name, "Sevenscore"
  std::string qualifier;  // the rest of it, drawn under the name: "Indoor", or empty
  std::string subtitle;   // the discipline and its units
  int eventCount;
};
// "decathlon", "heptathlon", "pentathlon", "indoor-heptathlon", "women-decathlon", each also
// with "-metric".
std::optional<EditionArt> ArtNamed(std::string_view picture);

inline constexpr int kAboutWidth = 240;
inline constexpr int kAboutHeight = 325;
inline constexpr int kIconSide = 64;

// The About picture's colours, 0x00RRGGBB; the picture uses no others.
extern const std::array<std::uint32_t, 16> kAboutPalette;

Image DrawAboutPicture(const EditionArt& art, std::string_view version);
Image DrawAppIcon();

}  // namespace resource_builder
