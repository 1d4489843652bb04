#include "help_texts.h"

#include "edition_names.h"

namespace {

std::string EditionList() {
  std::string list;
  for (const std::string& name : EditionNames()) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

std::string EditionOptions() {
  return "  --edition NAME     the discipline: " + EditionList() +
         "\n"
         "  --units us|metric  US marks (the default) or metric: in a jump or throw a plain\n"
         "                     number is feet in US units and metres in metric ones\n";
}

}  // namespace

std::string ProgramHelp() {
  return "Usage: cescore COMMAND [OPTIONS]\n"
         "\n"
         "Points of the combined events for spreadsheets, by the tables of the score sheets.\n"
         "\n"
         "Commands:\n"
         "  score  score every athlete of a meet from a CSV file\n"
         "  plan   the marks still needed for a target total\n"
         "  log    a score sheet's log as CSV\n"
         "\n"
         "Editions: " +
         EditionList() +
         "\n"
         "\"cescore COMMAND --help\" shows a command's options.\n"
         "\n"
         "Exit status: 0 when every mark was read, 1 when some could not be, 2 for a usage\n"
         "error or an input that cannot be read.\n";
}

std::string ScoreHelp() {
  return "Usage: cescore score --edition NAME [--units us|metric] [FILE]\n"
         "\n"
         "Reads CSV from FILE (or standard input, also for \"-\") whose header names the events\n"
         "by their codes, in any case: 100m LJ SP HJ 400m 110mH DT PV JT 1500m 100mH 200m 800m\n"
         "60m 60mH 1000m. Writes it to standard output with each event's points after its\n"
         "column, then Total, for a decathlon Day 1 and Day 2, and Place (ties share one).\n"
         "Other columns pass through as they are.\n"
         "\n"
         "Marks: 10.52, 4:05.3 and 10.8h (a hand time) in races; 23'5\", 23' 5 and 7.45 in jumps\n"
         "and throws. An empty cell is an event not done. A mark with anything more (a unit,\n"
         "a comma for the decimal point, two marks) gets no points and one line on standard\n"
         "error naming its line and column.\n"
         "\n"
         "Options:\n" +
         EditionOptions() +
         "\n"
         "Exit status: 0 when every mark was read, 1 when some could not be, 2 for a usage\n"
         "error or an input that cannot be read.\n";
}

std::string PlanHelp() {
  return "Usage: cescore plan --edition NAME [--units us|metric] --target POINTS [CODE=MARK ...]\n"
         "\n"
         "Shares the points still missing for the target equally among the events without a\n"
         "mark and prints the mark each of them needs: the slowest time or the shortest mark\n"
         "that still earns the share, at the resolution marks are measured in. Says so when the\n"
         "target is reached already, or when it would take more than 1,400 points an event.\n"
         "\n"
         "Options:\n" +
         EditionOptions() +
         "  --target POINTS    the total to reach\n"
         "  CODE=MARK          a mark already made, e.g. 100m=10.85 LJ=23'5\"\n";
}

std::string LogHelp() {
  return "Usage: cescore log FILE\n"
         "\n"
         "Turns the log that a score sheet saves (tenscore.txt, heptathlon.txt, ...) into CSV\n"
         "with the columns block, date (YYYY-MM-DD), event, mark, points; each block's total is\n"
         "the event \"Total\". Reports every line that is not a record of a log.\n";
}
