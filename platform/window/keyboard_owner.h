// A window that takes the keyboard ahead of the focus while it is up, as a menu's own loop
// does on the platform: the shell's menu popup holds it while it is open.
#pragma once

#include "win_types.h"

namespace handheld {

// Null gives the keys back to the focus window.
void SetKeyboardOwner(HWND window);
// Null when none, or when the owner is gone.
HWND KeyboardOwner();

// The menu keys: Alt pressed and released alone (VK_MENU), F10 (VK_F10), Alt with a letter
// ('A' to 'Z'). DefWindowProcW hands them to the handler the shell's menu bar installs, with
// the top-level window they were typed in; true when the handler took the key.
using MenuKeyHandler = bool (*)(HWND topLevel, UINT key);
void SetMenuKeyHandler(MenuKeyHandler handler);
bool HandleMenuKey(HWND window, UINT key);

}  // namespace handheld
