// A small proportional bitmap font of the builder's own: glyphs seven rows high above the
// baseline and two below it, drawn at an integer scale, so that every build draws the same
// pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "image.h"

namespace resource_builder {

struct TextStyle {
  int scale = 1;
  int letterGap = 1;  // pixels between glyphs, not scaled
  bool bold = false;  // each stroke one pixel wider
  std::uint32_t colour = 0xFF000000;
};

inline constexpr int kGlyphRows = 9;
inline constexpr int kCapRows = 7;

// Width in pixels of the text as DrawText draws it.
int TextWidth(std::string_view text, const TextStyle& style);
// Draws with the top of the capitals at y.
void DrawText(Image& image, int x, int y, std::string_view text, const TextStyle& style);
void DrawTextCentred(Image& image, int centreX, int y, std::string_view text,
                     const TextStyle& style);

}  // namespace resource_builder
