// Rectangle arithmetic for every layer: the API's rectangle functions (win_rectangles.h) and
// the helpers the window manager and the drawing code clip with. Rectangles exclude their
// right and bottom edges.
#pragma once

#include "win_types.h"

namespace handheld {

bool RectEmpty(const RECT& r);
// Empty rectangles intersect to RECT{}.
RECT Intersect(const RECT& a, const RECT& b);
bool Contains(const RECT& outer, const RECT& inner);
// A rectangle from a position and a size; negative sizes become 0, and coordinates are held
// within a range where sums of them cannot overflow.
RECT MakeRect(long long x, long long y, long long width, long long height);
LONG ClampCoordinate(long long v);

}  // namespace handheld
