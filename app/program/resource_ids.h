// Numbers of the programs' resources and menu commands.
#pragma once

#define IDI_APPICON 101
#define IDB_ABOUT 102
#define IDR_MENUBAR 103
#define IDD_ABOUT 104

#define IDM_MENU_FILE 40001
#define IDM_MENU_HELP 40002
#define IDM_SAVE 40003
#define IDM_EXIT 40004
#define IDM_ABOUT 40005
// File > New in the newer programs, Ctrl+N in every one; Ctrl+Z (no menu item).
#define IDM_NEW 40006
#define IDM_UNDO 40007

#define IDS_FILE 40025
#define IDS_HELP 40026
