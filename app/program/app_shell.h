// The frame of each program: start-up, the main window, the About box and shut-down.
#pragma once

#include "scoring/edition.h"
#include "windows.h"

// The edition the program was built with; each program's entry file defines it.
const Edition& ProgramEdition();

int StartUp(HINSTANCE instance);
int ShutDown();
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the About box modally; returns the box's result.
INT_PTR ShowAboutBox();
// The sheet's keys, before the message is translated and dispatched: Enter in a cell presses
// the row's button, Ctrl+S saves, Ctrl+N starts a fresh sheet, Ctrl+Z (and the keypad's undo)
// undoes the last press. True when the message was taken.
bool TranslateSheetKey(const MSG& message);

// Program-wide state, set during start-up.
extern HINSTANCE ProgramInstance;
extern HWND MainWindow;
extern HBRUSH BackgroundBrush;
