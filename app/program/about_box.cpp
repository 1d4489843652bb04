// The About box: the program's picture with an OK button, from dialog template 104.
#include "app/program/app_shell.h"
#include "app/program/resource_ids.h"

// OK closes the box, and so does Escape, which the dialog manager sends as IDCANCEL.
BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    return EndDialog(dialog, 1);
  }
  return FALSE;
}

INT_PTR ShowAboutBox() {
  HRSRC resource = FindResourceW(ProgramInstance, MAKEINTRESOURCE(IDD_ABOUT), RT_DIALOG);
  HGLOBAL dialogTemplate = LoadResource(ProgramInstance, resource);
  return DialogBoxIndirectParamW(ProgramInstance, static_cast<LPCDLGTEMPLATEW>(dialogTemplate),
                                 MainWindow, AboutDialogProc, 0);
}
