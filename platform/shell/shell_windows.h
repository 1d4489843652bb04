// What the shell's own windows share: their classes, their fonts, and the state that a reset
// of the platform forgets.
#pragma once

#include <string>

#include "win_gdi.h"
#include "win_user.h"

namespace handheld {

// Registers a class of the shell when it does not exist yet (a reset of the platform forgets
// registered classes) and returns its name.
LPCWSTR ShellClass(LPCWSTR name, WNDPROC proc);

enum class ShellFontRole { Title, Menu, Keypad, MessageText };
// The shell's fonts live as long as the process, like stock objects.
HFONT ShellFont(ShellFontRole role);

// Fills `rect` with a solid colour.
void FillSolid(HDC hdc, const RECT& rect, COLORREF color);
// The width of one line of text in `font`.
int TextWidth(HFONT font, const std::u16string& text);
// Draws one line of text in `font` and `color`, with a transparent background, placed in
// `rect` by `format` (DT_LEFT / DT_CENTER and friends; always single-line, centred vertically).
void DrawLabel(HDC hdc, HFONT font, COLORREF color, const std::u16string& text, RECT rect,
               UINT format);

// Whether the input panel is up.
bool InputPanelIsUp();

}  // namespace handheld
