// Text as the drawing code sees it: UTF-16 decoded to code points, measured and drawn with a
// font face.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/font.h"

namespace handheld::gdi {

struct TextUnit {
  char32_t codePoint = 0;  // kMissingGlyph for an unpaired surrogate
  int first = 0;           // index of its first UTF-16 unit
  int length = 1;          // 1, or 2 for a surrogate pair
};

// Decodes count units of text (a surrogate pair becomes one code point).
std::vector<TextUnit> DecodeText(const WCHAR* text, int count);

int Advance(FontFace& face, const TextUnit& unit);
int RunWidth(FontFace& face, std::span<const TextUnit> run);

// Draws a run with its cell's top-left at (x, y) in DC coordinates. advances, when given,
// replaces the face's advance of each unit. With a background colour the cells are filled
// with it first.
void DrawRun(Target& target, FontFace& face, int x, int y, std::span<const TextUnit> run,
             std::span<const int> advances, COLORREF textColor, std::optional<COLORREF> background);

// The DC's font face, falling back to the system font if the selected one cannot be loaded.
FontFace* FaceOf(DeviceContext& dc);

}  // namespace handheld::gdi
