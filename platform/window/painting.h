// Painting entry points of the window manager for the message loop and the headless screen.
#pragma once

#include <cstdint>
#include <vector>

#include "win_types.h"

namespace handheld {

// The colour of screen areas that no window covers (0xRRGGBB).
inline constexpr std::uint32_t kDesktopPixel = 0x202428;

// Paints every invalid area, bottom-up, clipped to each window.
void PaintInvalidAreas();
// Hands the presenter what was painted since its last frame (if anything), leaving what is
// still invalid for later.
void PresentPainted();
// The next PaintAndPresent (window/presenter.h) presents the whole screen even if nothing
// changed (a new presenter, a reset).
void RequestPresent();

namespace wm {
// Adds a screen area to what the next paint covers.
void InvalidateScreenArea(const RECT& area);
// Takes every invalid area out of the list.
std::vector<RECT> TakeInvalidAreas();
// Takes the parts of the invalid areas that lie within `area`; the rest stays invalid.
std::vector<RECT> TakeInvalidAreasWithin(const RECT& area);
// Gives back every DC handed out and shows the bare desktop; the next frame is whole.
void ClearScreen();
}  // namespace wm

}  // namespace handheld
