// cescore plan: the marks still needed for a target total, the missing points shared equally
// among the events not yet done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "scoring/edition.h"
#include "scoring/sheet_mark.h"

struct PlannedMark {
  std::string code;
  std::string mark;  // the text of the mark needed, at the resolution marks are measured in
};

struct Plan {
  enum class Outcome { Reached, Unreachable, Marks };
  Outcome outcome;
  std::int64_t scored;             // points of the marks given
  std::int64_t pointsEach;         // points each event left must bring
  std::vector<PlannedMark> marks;  // one per event left, in the edition's order
};

// Never more points than this for one event in a plan: no real mark scores more.
constexpr std::int64_t kMostPointsAnEvent = kMostUnhintedPoints;

// marksGiven: per row of the edition, the points of its mark, or -1 for an event left.
Plan MakePlan(const Edition& edition, const std::vector<std::int64_t>& pointsGiven,
              std::int64_t target);

struct PlanOptions {
  const Edition* edition;
  std::string editionName;       // the discipline, in messages
  const Edition* otherUnits;     // the same discipline in the other units, for hints
  std::string otherUnitsOption;  // the option that chooses them
};

// Parses the CODE=MARK arguments, prints the plan for the target to `out`; returns the exit
// status. A mark that cannot be read, or that no real performance scores, is a usage error;
// one of few points is warned of. Both are reported on `err`. A results sheet's word (DNS,
// NM, ...) is an event done without points.
int PlanMarks(const PlanOptions& options, std::int64_t target,
              const std::vector<std::string>& marks, std::FILE* out, std::FILE* err);
