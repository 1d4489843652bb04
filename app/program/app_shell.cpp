// WinMain, start-up and shut-down.
#include "app/program/app_shell.h"

#include "app/grid/sheet_controls.h"
#include "app/log/score_log.h"
#include "app/program/resource_ids.h"
#include "app/program/score_sheet_instance.h"
#include "app/program/working_sheet_store.h"
#include "aygshell.h"

HINSTANCE ProgramInstance;
HWND MainWindow;
HBRUSH BackgroundBrush;

namespace {

const WCHAR kClassName[] = u"KALVERO";
// Kept at file scope because ShutDown unregisters the class by the name stored here.
WNDCLASS MainWindowClass;

void CreateMenuBar(HINSTANCE instance) {
  SHMENUBARINFO info{};
  info.cbSize = 36;
  info.hwndParent = MainWindow;
  // SHCMBF_COLORBK is what makes the bar use clrBk; without it the colour below is ignored.
  info.dwFlags = SHCMBF_HIDESIPBUTTON | SHCMBF_COLORBK;
  info.nToolBarId = IDR_MENUBAR;
  info.hInstRes = instance;
  info.nBmpId = 0;
  info.cBmpImages = 0;
  info.clrBk = RGB(255, 255, 0);
  SHCreateMenuBar(&info);
}

}  // namespace

int StartUp(HINSTANCE instance) {
  const Edition& edition = ProgramEdition();
  // Made first because both the window class and the sheet's controls are given this brush.
  BackgroundBrush = CreateSolidBrush(RGB(245, 245, 245));

  MainWindowClass = WNDCLASS{};
  MainWindowClass.style = CS_HREDRAW | CS_VREDRAW;
  MainWindowClass.lpfnWndProc = MainWindowProc;
  MainWindowClass.cbClsExtra = 0;
  MainWindowClass.cbWndExtra = 0;
  MainWindowClass.hInstance = instance;
  MainWindowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCE(IDI_APPICON));
  MainWindowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  MainWindowClass.hbrBackground = BackgroundBrush;
  MainWindowClass.lpszMenuName = nullptr;
  MainWindowClass.lpszClassName = kClassName;
  RegisterClassW(&MainWindowClass);

  // Messages sent while the window is being created reach MainWindowProc before the controller
  // exists, so its handlers check ProgramScoreSheet() for null.
  MainWindow =
      CreateWindowExW(0, kClassName, edition.title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  // Needs MainWindow already assigned, since it becomes the bar's parent.
  CreateMenuBar(instance);
  CreateSheetControls(instance, MainWindow, edition, BackgroundBrush);
  // The order matters: the controller works on the controls through the view, and the restore
  // below dereferences ProgramScoreSheet(), which is null until this call.
  StartScoreSheet(edition, SheetControlsView());
  RestoreWorkingSheet(edition, SheetControlsView(), *ProgramScoreSheet());
  SetScoreLogContext({instance, MainWindow, &edition, &SheetControlsView()});
  return 0;
}

int ShutDown() {
  DeleteObject(BackgroundBrush);
  UnregisterClassW(MainWindowClass.lpszClassName, ProgramInstance);
  return 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPWSTR /*commandLine*/,
                   int /*showCommand*/) {
  ProgramInstance = instance;
  if (StartUp(instance) != 0) return 0;
  MSG message;
  // GetMessageW's -1 is not 0, so a failing call does not end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) != 0) {
    // A key taken here is neither translated nor dispatched, so Enter in a cell yields no WM_CHAR
    // and the edit control never sees it.
    if (TranslateSheetKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Reached once WM_QUIT is fetched, which File > Exit or WM_DESTROY posts.
  ShutDown();
  return 0;
}
