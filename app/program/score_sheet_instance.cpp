/*
 * An optional holds the controller in place, so its address stays null until StartScoreSheet.
 */
#include "app/program/score_sheet_instance.h"

#include <optional>

namespace {
std::optional<ScoreSheet> Sheet;
}

void StartScoreSheet(const Edition& edition, SheetView& view) {
  Sheet.emplace(edition, view);
}

ScoreSheet* ProgramScoreSheet() {
  return Sheet ? &*Sheet : nullptr;
}
