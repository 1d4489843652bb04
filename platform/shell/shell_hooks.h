// What the window manager asks of the shell part of the layer.
#pragma once

#include <string>

#include "win_types.h"

namespace handheld {

// Called at every idle paint, before what was invalidated is painted: lets the navigation
// bar follow the active window's title.
void UpdateNavigationBar();
// The title the screen shows: the active window's, or for a box without a title of its own,
// that of the nearest owner that has one.
std::u16string ShownTitle();
// The open menu popup, null when none. While it is open it takes the keyboard, as the
// platform's menus do.
HWND MenuPopupWindow();
// Part of ResetPlatform: forgets the menu bar, the input panel and any open popup.
void ResetShellState();

}  // namespace handheld
