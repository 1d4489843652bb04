// A window that takes the keyboard ahead of the focus while it is up, as a menu's own loop
// does on the platform: the shell's menu popup holds it while it is open.
#pragma once

#include "win_types.h"

namespace handheld {

// Null gives the keys back to the focus window.
void SetKeyboardOwner(HWND window);
// Null when none, or when the owner is gone.
HWND KeyboardOwner();

}  // namespace handheld
