// File > Save: appends the dated sheet to the edition's log beside the program and tells the
// user whether it was kept.
#pragma once

#include "app/sheet/sheet_view.h"
#include "scoring/edition.h"
#include "windows.h"

struct ScoreLogContext {
  HINSTANCE instance;  // asked for the program file's path
  HWND mainWindow;     // owner of the message box
  const Edition* edition;
  const SheetView* view;
};

// Called once at start-up, before the first save.
void SetScoreLogContext(const ScoreLogContext& context);

// IDM_SAVE. Appends one block to the log and shows "Saved as <file>", or "Could not save
// <file>" when the log could not be opened (or is no regular file, or stays locked by another
// process), reserved, written or flushed. Returns 0 in every case.
int SaveScoreLog();
