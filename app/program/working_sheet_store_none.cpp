// The desktop programs keep no working sheet: a sheet lives as long as its window.
#include "app/program/working_sheet_store.h"

void RestoreWorkingSheet(const Edition& /*edition*/, SheetView& /*view*/, ScoreSheet& /*sheet*/) {}

void KeepWorkingSheet(const Edition& /*edition*/, const SheetView& /*view*/,
                      const ScoreSheet& /*sheet*/) {}

void ForgetWorkingSheet() {}
