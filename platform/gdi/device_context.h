// Device contexts over the one screen framebuffer, for the window manager's painting.
#pragma once

#include "handheld/screen.h"
#include "win_types.h"

namespace handheld {

Framebuffer& Screen();

// A DC whose (0, 0) is screen point `origin` and whose drawing is clipped to `clip` (screen
// coordinates). Default objects: SYSTEM_FONT, WHITE_BRUSH, black text, white background,
// OPAQUE mode.
HDC CreateScreenDC(POINT origin, const RECT& clip);
void DestroyScreenDC(HDC hdc);

}  // namespace handheld
