// Resources found by number in the program, and the dialog template they hold.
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
// A bitmap resource (RT_BITMAP) as a GDI bitmap; null when absent or unreadable.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);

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
