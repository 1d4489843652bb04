// A glyph image at another size: for fonts of a size that the glyph tables do not hold, drawn
// from the nearest size they do.
#pragma once

#include "gdi/font.h"

namespace handheld::gdi::tables {

// The glyph `scale` times as large: its advance, its placement and its image, resampled.
GlyphImage ScaledGlyph(const GlyphImage& source, double scale);

}  // namespace handheld::gdi::tables
