// cescore plan: the marks still needed for a target total, the missing points shared equally
// among the events not yet done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "scoring/edition.h"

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

// Never more points than this for one event in a plan.
constexpr std::int64_t kMostPointsAnEvent = 1400;

// marksGiven: per row of the edition, the points of its mark, or -1 for an event left.
Plan MakePlan(const Edition& edition, const std::vector<std::int64_t>& pointsGiven,
              std::int64_t target);

// Parses the CODE=MARK arguments and the target, prints the plan to `out`; returns the exit
// status. Errors in the arguments are usage errors, reported on `err`.
int PlanMarks(const Edition& edition, const std::string& editionName, std::int64_t target,
              const std::vector<std::string>& marks, std::FILE* out, std::FILE* err);
