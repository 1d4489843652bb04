// Modal dialog boxes from templates, and the message box: the shell's boxes.
#pragma once

#include "win_resources.h"
#include "win_user.h"

// Builds a modal box from an in-memory template that lies inside one of the instance's
// resources, runs its modal loop and returns EndDialog's result; -1 when the template cannot
// be read. The owner is disabled while the box is up.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

// A modal box over the owner with the text, an "OK" button and the caption shown in the
// navigation bar; returns IDOK.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
