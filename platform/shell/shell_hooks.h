// What the window manager asks of the shell part of the layer.
#pragma once

#include "win_types.h"

namespace handheld {

// The open menu popup, null when none. While it is open it takes the keyboard, as the
// platform's menus do.
HWND MenuPopupWindow();

}  // namespace handheld
