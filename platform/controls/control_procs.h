// Window procedures of the system control classes "STATIC", "EDIT" and "BUTTON".
#pragma once

#include "win_user.h"

namespace handheld {

LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace handheld
