// The main window procedure: hands every message to the part of the program that owns it.
#include "app/grid/sheet_controls.h"
#include "app/log/score_log.h"
#include "app/program/app_shell.h"
#include "app/program/resource_ids.h"
#include "app/program/score_sheet_instance.h"
#include "app/program/working_sheet_store.h"
#include "aygshell.h"

namespace {

// The working sheet kept as it stands now, once the command has changed it (its cells' own
// changes were kept before the total followed them).
void KeepProgramSheet() {
  if (const ScoreSheet* sheet = ProgramScoreSheet()) {
    KeepWorkingSheet(ProgramEdition(), SheetControlsView(), *sheet);
  }
}

// A sheet with anything in it is emptied only when the user says so.
void OfferFreshSheet(HWND window) {
  ScoreSheet* sheet = ProgramScoreSheet();
  if (sheet == nullptr || !sheet->HasText()) return;
  if (MessageBoxW(window, u"Clear the sheet?", ProgramEdition().title, MB_YESNO) == IDYES) {
    sheet->Clear();
  }
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const WORD notification = HIWORD(wParam);
  const WORD command = LOWORD(wParam);
  const HWND sender = reinterpret_cast<HWND>(lParam);

  if (ScoreSheet* sheet = ProgramScoreSheet()) {
    const ControlTag tag =
        notification == 0 && sender != nullptr ? GetWindowLongW(sender, GWL_USERDATA) : 0;
    sheet->OnCommand(notification, tag);
    if (notification == 0 || notification == EN_CHANGE) {
      KeepWorkingSheet(ProgramEdition(), SheetControlsView(), *sheet);
    }
  }
  if (notification == EN_SETFOCUS) {
    SHSipPreference(window, SIP_UP);
    PlaceHintAboveKeypad(true);
  }
  if (notification == EN_KILLFOCUS) {
    SHSipPreference(window, SIP_DOWN);
    PlaceHintAboveKeypad(false);
  }

  switch (command) {
    case IDM_SAVE:
      return SaveScoreLog();
    case IDM_EXIT:
      ForgetWorkingSheet();
      PostQuitMessage(0);
      return 0;
    case IDM_ABOUT:
      return ShowAboutBox();
    case IDM_NEW:
      OfferFreshSheet(window);
      KeepProgramSheet();
      return 0;
    case IDM_UNDO:
      if (ScoreSheet* sheet = ProgramScoreSheet()) sheet->Undo();
      KeepProgramSheet();
      return 0;
    default:
      return 0;
  }
}

}  // namespace

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(
          ApplyControlStyle(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}
