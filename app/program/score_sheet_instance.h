// The program's one score sheet controller.
#pragma once

#include "app/sheet/score_sheet.h"

void StartScoreSheet(const Edition& edition, SheetView& view);
// Null before start-up.
ScoreSheet* ProgramScoreSheet();
