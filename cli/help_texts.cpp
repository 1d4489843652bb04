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
  return "  --edition NAME       the discipline, in any case: " + EditionList() +
         ";\n"
         "                       or its program's name (tenscore, heptathlon, ...), whose\n"
         "                       metric name (pentathlon-metric) also sets metric units\n"
         "  --units us|metric    US marks (the default) or metric: in a jump or throw a\n"
         "                       plain number is feet in US units and metres in metric ones\n";
}

std::string OutputOptions() {
  return "  -d, --delimiter D    the cells' delimiter: , ; or tab (\"tab\" or \"\\t\")\n"
         "  -o, --output FILE    write to FILE, whole or not at all (a temporary file beside\n"
         "                       it takes its name at the end), not to standard output\n"
         "  --crlf, --lf         end the output's lines in CR LF or in LF; else as the\n"
         "                       input's first line ends (CR LF after CR LF, else LF)\n";
}

std::string CommonOptions() {
  return "  -h, --help           this text\n"
         "  -V, --version        the version of cescore\n";
}

constexpr const char* kExitStatus =
    "Exit status: 0 when every mark was scored, 1 when some were not, 2 for a usage error\n"
    "or an input that cannot be read (nothing is then written to the output).\n";

}  // namespace

std::string ProgramHelp() {
  return "Usage: cescore COMMAND [OPTIONS]\n"
         "       cescore --version\n"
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
         "\n" +
         kExitStatus;
}

std::string ScoreHelp() {
  return "Usage: cescore score --edition NAME [--units us|metric] [-d D] [-o FILE]\n"
         "                     [--crlf|--lf] [FILE]\n"
         "\n"
         "Reads CSV from FILE (or standard input, also for \"-\") whose header names the events\n"
         "by their codes, in any case: 100m LJ SP HJ 400m 110mH DT PV JT 1500m 100mH 200m 800m\n"
         "60m 60mH 1000m. Writes it with each event's points after its column, then Total,\n"
         "for a decathlon Day 1 and Day 2, and Place (ties share one). Other columns pass\n"
         "through as they are. A sheet scored before has these columns computed again where\n"
         "they stand. The delimiter (, ; or tab) is the one that splits the header into event\n"
         "codes, unless -d gives it; the output is written with it.\n"
         "\n"
         "Marks: 10.52, 4:05.3 and 10.8h (a hand time) in races; 23'5\", 23' 5 and 7.45 in jumps\n"
         "and throws. An empty cell is an event not done; so are DNS, DNF, NM, NH and \"-\", in\n"
         "any case: no points, no report. DQ (or DSQ) in any event leaves the athlete's place\n"
         "empty. A mark with anything more (a unit, a comma for the decimal point, two marks),\n"
         "or one that would score more than 1,400 points, gets no points and one line on\n"
         "standard error, FILE:LINE:COLUMN: error: ...; a mark of fewer than 100 points is\n"
         "scored, with a warning there (and the other units where they would fit).\n"
         "\n"
         "Options:\n" +
         EditionOptions() + OutputOptions() + CommonOptions() + "\n" + kExitStatus;
}

std::string PlanHelp() {
  return "Usage: cescore plan --edition NAME [--units us|metric] --target POINTS [CODE=MARK ...]\n"
         "\n"
         "Shares the points still missing for the target equally among the events without a\n"
         "mark and prints the mark each of them needs: the slowest time or the shortest mark\n"
         "that still earns the share, at the resolution marks are measured in. Says so when the\n"
         "target is reached already, or when it would take more than 1,400 points an event.\n"
         "A mark given that would score more than 1,400 points is refused; one of fewer than\n"
         "100 is warned of. DNS, NM and the like are an event done without points.\n"
         "\n"
         "Options:\n" +
         EditionOptions() +
         "  --target POINTS      the total to reach\n"
         "  CODE=MARK            a mark already made, e.g. 100m=10.85 LJ=23'5\"\n" +
         CommonOptions();
}

std::string LogHelp() {
  return "Usage: cescore log [--wide] [-d D] [-o FILE] [--crlf|--lf] FILE\n"
         "\n"
         "Turns the log that a score sheet saves (tenscore.txt, heptathlon.txt, ...; \"-\" for\n"
         "standard input) into CSV with the columns block, date (YYYY-MM-DD), event, mark,\n"
         "points; each block's total is the event \"Total\". Reports every line that is not a\n"
         "record of a log.\n"
         "\n"
         "Options:\n"
         "  --wide               one row per block instead: the date, the marks under the\n"
         "                       event codes of the edition the log's labels name, then\n"
         "                       Total; \"cescore score\" reads it\n" +
         OutputOptions() + CommonOptions() +
         "\n"
         "Exit status: 0 when every line was read, 1 when some were left out, 2 for a usage\n"
         "error or a log that cannot be read (nothing is then written to the output).\n";
}
