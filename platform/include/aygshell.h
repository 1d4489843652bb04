// The handheld shell: the menu bar along the bottom of the screen and the input panel.
#pragma once

#include "win_user.h"

#define SHCMBF_EMPTYBAR 0x0001
#define SHCMBF_HIDDEN 0x0002
#define SHCMBF_HIDESIPBUTTON 0x0004
#define SHCMBF_COLORBK 0x0008

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};

// Builds the bar from menu-bar definition nToolBarId (RCDATA), its menu and string table in
// hInstRes; fills in hwndMB.
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

enum SIPSTATE { SIP_UP = 0, SIP_DOWN = 1, SIP_FORCEDOWN = 2, SIP_UNCHANGED = 3 };
BOOL SHSipPreference(HWND hwnd, SIPSTATE state);
// Shows `text` in the navigation bar in place of the window's title while the window is
// active; NULL (or an empty text) gives the title back. The desktop window keeps the title.
BOOL SHSetNavBarText(HWND hwnd, LPCWSTR text);

#define I_IMAGENONE (-2)
#define TBSTATE_ENABLED 0x04
#define TBSTYLE_DROPDOWN 0x08
#define TBSTYLE_AUTOSIZE 0x10
#define MF_POPUP 0x0010
#define MF_END 0x0080
