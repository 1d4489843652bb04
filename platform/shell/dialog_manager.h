// The dialog manager shared by boxes built from templates and by the message box: the
// standard dialog class, the state of each box, and the modal loop.
#pragma once

#include "win_user.h"

namespace handheld {

// Creates a hidden box of the standard dialog class; `proc` sees its messages from the
// first one on. `font` answers WM_GETFONT; the caller keeps it alive while the box exists.
HWND CreateDialogWindow(HWND owner, DWORD style, DWORD exStyle, const RECT& screenRect,
                        LPCWSTR title, DLGPROC proc, HFONT font);

enum class DialogItemKind { Other, PushButton, DefaultPushButton };
// Records an item of `box` in creation order: the order of tab stops, and what Enter presses.
void AddDialogItem(HWND box, HWND item, DialogItemKind kind);

// Destroys a box that never ran and forgets it.
void DiscardDialogWindow(HWND box);

// Sends WM_INITDIALOG, disables the owner, shows the box and runs the modal loop until
// EndDialog, WM_QUIT, or the destruction of the box or its owner; then re-enables the owner,
// destroys the box and returns EndDialog's result (0 when the box ended without it).
INT_PTR RunModalDialog(HWND box, HWND owner, LPARAM initParam);

// The top-level window that holds `hwnd` (itself when it is top-level).
HWND TopLevelOf(HWND hwnd);

}  // namespace handheld
