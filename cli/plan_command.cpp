#include "plan_command.h"

#include <algorithm>

#include "cell_score.h"
#include "event_codes.h"
#include "exit_status.h"
#include "marks_needed.h"
#include "printable_text.h"

namespace {

constexpr std::int64_t kEventLeft = -1;

}  // namespace

Plan MakePlan(const Edition& edition, const std::vector<std::int64_t>& pointsGiven,
              std::int64_t target) {
  Plan plan{Plan::Outcome::Marks, 0, 0, {}};
  std::int64_t left = 0;
  for (const std::int64_t points : pointsGiven) {
    if (points == kEventLeft) {
      ++left;
    } else {
      plan.scored += points;
    }
  }
  const std::int64_t missing = target - plan.scored;
  if (missing <= 0) {
    plan.outcome = Plan::Outcome::Reached;
    return plan;
  }
  if (left == 0) {
    plan.outcome = Plan::Outcome::Unreachable;
    return plan;
  }
  plan.pointsEach = (missing + left - 1) / left;
  if (plan.pointsEach > kMostPointsAnEvent) {
    plan.outcome = Plan::Outcome::Unreachable;
    return plan;
  }
  for (int row = 0; row < edition.eventCount; ++row) {
    if (pointsGiven[static_cast<std::size_t>(row)] != kEventLeft) continue;
    plan.marks.push_back(
        {CodeOfEventRow(edition, row),
         MarkNeededText(edition, row, static_cast<std::int32_t>(plan.pointsEach))});
  }
  return plan;
}

namespace {

// The hint for a mark of few or too many points: the other units, when they make it a real
// performance.
std::string UnitsHint(const PlanOptions& options, int row, const std::string& mark) {
  if (options.otherUnits == nullptr) return "";
  const CellScore other = ScoreCell(*options.otherUnits, options.otherUnits->events[row], mark);
  return other.status == CellStatus::Scored ? " (" + options.otherUnitsOption + "?)" : "";
}

}  // namespace

int PlanMarks(const PlanOptions& options, std::int64_t target,
              const std::vector<std::string>& marks, std::FILE* out, std::FILE* err) {
  const Edition& edition = *options.edition;
  const std::string& editionName = options.editionName;
  std::vector<std::int64_t> pointsGiven(static_cast<std::size_t>(edition.eventCount), kEventLeft);
  std::vector<std::string> marksGiven(static_cast<std::size_t>(edition.eventCount));
  for (const std::string& argument : marks) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
      std::fprintf(err, "cescore plan: \"%s\" is not CODE=MARK\n", Printable(argument).c_str());
      return kStatusUsage;
    }
    const std::string code = argument.substr(0, equals);
    const std::string mark = argument.substr(equals + 1);
    const std::optional<int> row = EventRowOfCode(edition, code);
    if (!row) {
      std::fprintf(err, "cescore plan: %s is not an event of the %s\n", Printable(code).c_str(),
                   editionName.c_str());
      return kStatusUsage;
    }
    std::int64_t& points = pointsGiven[static_cast<std::size_t>(*row)];
    if (points != kEventLeft) {
      std::fprintf(err, "cescore plan: %s is given twice\n", Printable(code).c_str());
      return kStatusUsage;
    }
    const CellScore score = ScoreCell(edition, edition.events[*row], mark);
    const std::string shown = Printable(code) + ": \"" + Printable(mark) + "\": ";
    switch (score.status) {
      case CellStatus::Empty:
      case CellStatus::Unreadable:
        std::fprintf(err, "cescore plan: %s%s\n", shown.c_str(),
                     score.problem != nullptr ? score.problem : "no mark");
        return kStatusUsage;
      case CellStatus::Implausible:
        std::fprintf(err,
                     "cescore plan: %s%s points, more than 1,400: not a mark of a real "
                     "performance%s\n",
                     shown.c_str(), Grouped(score.points).c_str(),
                     UnitsHint(options, *row, mark).c_str());
        return kStatusUsage;
      case CellStatus::Low:
        std::fprintf(err, "cescore plan: warning: %s%d points, fewer than 100%s\n", shown.c_str(),
                     score.points, UnitsHint(options, *row, mark).c_str());
        break;
      default:
        break;
    }
    points = IsCounted(score.status) ? score.points : 0;
    marksGiven[static_cast<std::size_t>(*row)] = mark;
  }
  for (int row = 0; row < edition.eventCount; ++row) {
    const std::int64_t points = pointsGiven[static_cast<std::size_t>(row)];
    if (points == kEventLeft) continue;
    std::fprintf(out, "%-6s %-10s %4lld points\n", CodeOfEventRow(edition, row).c_str(),
                 Printable(marksGiven[static_cast<std::size_t>(row)]).c_str(),
                 static_cast<long long>(points));
  }

  const Plan plan = MakePlan(edition, pointsGiven, target);
  const long long scored = static_cast<long long>(plan.scored);
  const long long wanted = static_cast<long long>(target);
  switch (plan.outcome) {
    case Plan::Outcome::Reached:
      std::fprintf(out, "The target of %lld points is reached: %lld points scored.\n", wanted,
                   scored);
      break;
    case Plan::Outcome::Unreachable: {
      const auto left = std::count(pointsGiven.begin(), pointsGiven.end(), kEventLeft);
      if (left == 0) {
        std::fprintf(out,
                     "The target of %lld points is not reached, and every event has its mark: "
                     "%lld points scored.\n",
                     wanted, scored);
        break;
      }
      std::fprintf(out,
                   "The target of %lld points cannot be reached with at most 1,400 points an "
                   "event: %lld points scored, %lld to go in %lld events.\n",
                   wanted, scored, wanted - scored, static_cast<long long>(left));
      break;
    }
    case Plan::Outcome::Marks:
      std::fprintf(out, "%lld points scored, %lld to go: %lld points in each event left.\n", scored,
                   wanted - scored, static_cast<long long>(plan.pointsEach));
      for (const PlannedMark& planned : plan.marks) {
        std::fprintf(out, "%-6s %s\n", planned.code.c_str(), planned.mark.c_str());
      }
      break;
  }
  return kStatusAllRead;
}
