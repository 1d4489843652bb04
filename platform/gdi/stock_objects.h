// Stock objects and the system colours' brushes: made once per UI state, never deleted.
#pragma once

#include <optional>

#include "gdi/object_table.h"

namespace handheld::gdi {

// The brush behind a handle; nothing for an invalid handle. A small value (COLOR_* + 1) stands
// for that system colour's brush, as class background brushes are given.
std::optional<Brush> BrushOf(HBRUSH brush);

// The 1 x 1 bitmap that a new memory DC holds until another is selected.
HBITMAP DefaultBitmap();

}  // namespace handheld::gdi
