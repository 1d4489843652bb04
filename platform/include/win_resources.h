// Resources found by number in the program, modal dialog boxes and the message box.
#pragma once

#include "win_user.h"

#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

// Finds resource `name` of `type` (both numbers made with MAKEINTRESOURCE) in the instance's
// resource table; null when absent.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The address of the resource's bytes; they stay valid for the life of the program.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Copies string `id` (at most max - 1 characters, terminated); returns its length, 0 if absent.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max);

#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
};
#pragma pack(pop)
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;

// Builds a modal box from an in-memory template that lies inside one of the instance's
// resources, runs its modal loop and returns EndDialog's result; -1 when the template cannot
// be read. The owner is disabled while the box is up.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

// A modal box over the owner with the text, an "OK" button and the caption shown in the
// navigation bar; returns IDOK.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
