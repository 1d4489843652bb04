// The sheet's own keys, taken from the message loop before TranslateMessage: a whole series is
// typed with the keyboard (Tab between the cells, Enter to score), and the commands have their
// usual shortcuts.
#include "app/grid/sheet_controls.h"
#include "app/program/app_shell.h"
#include "app/program/resource_ids.h"

namespace {

bool ControlHeld() {
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

// Whether the message is aimed at the main window or one of its controls.
bool InMainWindow(HWND target) {
  for (HWND window = target; window != nullptr; window = GetParent(window)) {
    if (window == MainWindow) return true;
  }
  return false;
}

void Command(WORD command) {
  SendMessageW(MainWindow, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// Enter in a performance cell presses the row's to-points button, in a points cell its
// to-performance button; the cell keeps the focus, its text selected for the next mark.
bool PressRowButton(HWND cell) {
  int row = 0;
  SheetColumn column = ColLabel;
  if (!FindSheetCell(cell, &row, &column)) return false;
  HWND button = SheetCell(row, column == ColPerformance ? ColToPoints : ColToPerformance);
  if (button == nullptr) return false;
  SendMessageW(MainWindow, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  if (IsWindow(cell)) SendMessageW(cell, EM_SETSEL, 0, -1);
  return true;
}

}  // namespace

bool TranslateSheetKey(const MSG& message) {
  if (!InMainWindow(message.hwnd)) return false;
  if (message.message == WM_UNDO) {
    Command(IDM_UNDO);
    return true;
  }
  if (message.message != WM_KEYDOWN) return false;
  if (message.wParam == VK_RETURN) return PressRowButton(message.hwnd);
  if (!ControlHeld()) return false;
  switch (message.wParam) {
    case 'S':
      Command(IDM_SAVE);
      return true;
    case 'N':
      Command(IDM_NEW);
      return true;
    case 'Z':
      Command(IDM_UNDO);
      return true;
    default:
      return false;
  }
}
