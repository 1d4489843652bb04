#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_output.h"
#include "edition_names.h"
#include "exit_status.h"
#include "handheld/file_closer.h"
#include "help_texts.h"
#include "log_command.h"
#include "plan_command.h"
#include "printable_text.h"
#include "score_command.h"

#ifndef CESCORE_VERSION
#define CESCORE_VERSION "unknown"
#endif

namespace {

constexpr const char* kStandardInputName = "<stdin>";

// An option a command takes: its long name, its one-letter name (or none), whether it takes
// a value.
struct OptionSpec {
  std::string_view name;
  char letter;
  bool takesValue;
};

constexpr OptionSpec kHelp{"--help", 'h', false};
constexpr OptionSpec kVersion{"--version", 'V', false};
constexpr OptionSpec kEdition{"--edition", 0, true};
constexpr OptionSpec kUnits{"--units", 0, true};
constexpr OptionSpec kTarget{"--target", 0, true};
constexpr OptionSpec kDelimiter{"--delimiter", 'd', true};
constexpr OptionSpec kOutput{"--output", 'o', true};
constexpr OptionSpec kCrLf{"--crlf", 0, false};
constexpr OptionSpec kLf{"--lf", 0, false};
constexpr OptionSpec kWide{"--wide", 0, false};

// A command's arguments: its options by long name (a flag's value is empty), and the rest.
struct Arguments {
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> operands;

  bool Has(const OptionSpec& spec) const { return options.count(spec.name) > 0; }
  std::optional<std::string> Value(const OptionSpec& spec) const {
    const auto found = options.find(spec.name);
    if (found == options.end()) return std::nullopt;
    return found->second;
  }
};

// Reads the options of `allowed` ("--edition NAME", "--edition=NAME", "-d ;", "-d;"); "--"
// ends them, "-" is an operand. A message when an option is unknown, lacks its value or is
// given twice.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::vector<OptionSpec>& allowed,
                                          Arguments* parsed) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || arg.rfind('-', 0) != 0) {
      parsed->operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* spec = nullptr;
    std::optional<std::string> value;
    std::string shown;  // the option as given, for messages
    if (arg.rfind("--", 0) == 0) {
      const std::size_t equals = arg.find('=');
      shown = arg.substr(0, equals);
      if (equals != std::string::npos) value = arg.substr(equals + 1);
      for (const OptionSpec& option : allowed) {
        if (option.name == shown) spec = &option;
      }
    } else {
      shown = arg.substr(0, 2);
      for (const OptionSpec& option : allowed) {
        if (option.letter != 0 && option.letter == arg[1]) spec = &option;
      }
      if (spec != nullptr && arg.size() > 2) {
        if (!spec->takesValue) return "unknown option " + Printable(arg);
        value = arg.substr(2);
      }
    }
    if (spec == nullptr) return "unknown option " + Printable(shown);
    if (!spec->takesValue && value) return Printable(shown) + " takes no value";
    if (spec->takesValue && !value) {
      if (i + 1 >= args.size()) return Printable(shown) + " needs a value";
      value = args[++i];
    }
    if (parsed->options.count(spec->name) > 0) {
      return std::string(spec->name) + " is given twice";
    }
    parsed->options[std::string(spec->name)] = value.value_or("");
  }
  return std::nullopt;
}

class Streams {
 public:
  Streams(std::FILE* in, std::FILE* out, std::FILE* err) : in_(in), out_(out), err_(err) {}
  std::FILE* in() const { return in_; }
  std::FILE* out() const { return out_; }
  std::FILE* err() const { return err_; }

  int Usage(const std::string& command, const std::string& message) const {
    const std::string name = command.empty() ? "cescore" : "cescore " + command;
    const std::string text = name + ": " + message + "\nTry \"" + name + " --help\".\n";
    std::fwrite(text.data(), 1, text.size(), err_);
    return kStatusUsage;
  }
  int Fail(const std::string& message) const {
    const std::string text = "cescore: " + message + "\n";
    std::fwrite(text.data(), 1, text.size(), err_);
    return kStatusUsage;
  }
  int CannotOpen(const std::string& path) const {
    const int error = errno;
    return Fail(Printable(path) + ": cannot be opened: " + std::strerror(error));
  }
  int Help(const std::string& text) const {
    std::fputs(text.c_str(), out_);
    return kStatusAllRead;
  }
  int Version() const { return Help("cescore " CESCORE_VERSION "\n"); }

 private:
  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
};

// The edition the options name, with the same discipline in the other units for hints.
struct ChosenEdition {
  const Edition* edition = nullptr;
  std::string discipline;
  const Edition* otherUnits = nullptr;
  std::string otherUnitsOption;  // what chooses them
};

std::optional<ChosenEdition> ChooseEdition(const Arguments& args, std::string* problem) {
  const std::optional<std::string> name = args.Value(kEdition);
  if (!name) {
    *problem = "--edition is missing";
    return std::nullopt;
  }
  const std::optional<EditionName> named = ReadEditionName(*name);
  if (!named) {
    std::string names;
    for (const std::string& edition : EditionNames())
      names += (names.empty() ? "" : ", ") + edition;
    *problem = "unknown edition \"" + Printable(*name) + "\"; the editions are " + names +
               ", or a program's name (tenscore, pentathlon-metric, ...)";
    return std::nullopt;
  }
  std::optional<Units> units = named->units;
  if (const std::optional<std::string> given = args.Value(kUnits)) {
    std::string lowered = *given;
    for (char& c : lowered) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (lowered != "us" && lowered != "metric") {
      *problem = "--units is us or metric, not \"" + Printable(*given) + "\"";
      return std::nullopt;
    }
    const Units chosen = lowered == "metric" ? Units::Metric : Units::Us;
    if (units && *units != chosen) {
      *problem = "--edition " + Printable(*name) + " is in metric units, --units " +
                 Printable(*given) + " is not";
      return std::nullopt;
    }
    units = chosen;
  }
  ChosenEdition chosen;
  chosen.discipline = named->discipline;
  const Units these = units.value_or(Units::Us);
  const Units other = these == Units::Metric ? Units::Us : Units::Metric;
  chosen.edition = EditionOf(named->discipline, these);
  if (chosen.edition == nullptr) {
    *problem = "the " + named->discipline + " has no edition in " +
               (these == Units::Metric ? "metric" : "US") + " units";
    return std::nullopt;
  }
  chosen.otherUnits = EditionOf(named->discipline, other);
  // The units a program's name gave are changed by naming the discipline.
  chosen.otherUnitsOption =
      named->units ? "--edition " + named->discipline
                   : std::string("--units ") + (other == Units::Metric ? "metric" : "us");
  return chosen;
}

std::optional<char> ChooseDelimiter(const Arguments& args, std::string* problem) {
  const std::optional<std::string> given = args.Value(kDelimiter);
  if (!given) return char{0};
  if (*given == "," || *given == ";" || *given == "\t") return (*given)[0];
  if (*given == "tab" || *given == "\\t") return '\t';
  *problem = "--delimiter is , ; or tab, not \"" + Printable(*given) + "\"";
  return std::nullopt;
}

std::optional<LineEnding> ChooseLineEnding(const Arguments& args, std::string* problem) {
  if (args.Has(kCrLf) && args.Has(kLf)) {
    *problem = "--crlf and --lf cannot go together";
    return std::nullopt;
  }
  if (args.Has(kCrLf)) return LineEnding::CrLf;
  if (args.Has(kLf)) return LineEnding::Lf;
  return LineEnding::FollowInput;
}

// Runs `write` on the standard output, or with -o FILE on a file that appears whole at the
// end, and only when the status is not 2.
template <typename Write>
int WithOutput(const Arguments& args, const Streams& io, Write write) {
  const std::optional<std::string> path = args.Value(kOutput);
  if (!path || *path == "-") return write(io.out());
  AtomicOutput output;
  std::string problem;
  if (!output.Open(*path, &problem)) return io.Fail(Printable(problem));
  const int status = write(output.file());
  if (status == kStatusUsage) return status;  // the output is abandoned
  if (!output.Commit(&problem)) return io.Fail(Printable(problem));
  return status;
}

// The input of FILE, or of standard input for none or "-"; runs `read` on it.
template <typename Read>
int WithInput(const std::string& path, const Streams& io, Read read) {
  if (path.empty() || path == "-") return read(io.in(), kStandardInputName);
  const std::unique_ptr<std::FILE, handheld::FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return io.CannotOpen(path);
  return read(file.get(), path);
}

int RunScore(const std::vector<std::string>& rest, const Streams& io) {
  Arguments args;
  if (auto problem = ParseArguments(
          rest, {kHelp, kVersion, kEdition, kUnits, kDelimiter, kOutput, kCrLf, kLf}, &args)) {
    return io.Usage("score", *problem);
  }
  if (args.Has(kHelp)) return io.Help(ScoreHelp());
  if (args.Has(kVersion)) return io.Version();
  std::string problem;
  const std::optional<ChosenEdition> edition = ChooseEdition(args, &problem);
  if (!edition) return io.Usage("score", problem);
  const std::optional<char> delimiter = ChooseDelimiter(args, &problem);
  if (!delimiter) return io.Usage("score", problem);
  const std::optional<LineEnding> lineEnding = ChooseLineEnding(args, &problem);
  if (!lineEnding) return io.Usage("score", problem);
  if (args.operands.size() > 1) return io.Usage("score", "more than one FILE");
  ScoreOptions options;
  options.edition = edition->edition;
  options.editionName = edition->discipline;
  options.otherUnits = edition->otherUnits;
  options.otherUnitsOption = edition->otherUnitsOption;
  options.delimiter = *delimiter;
  options.lineEnding = *lineEnding;
  const std::string path = args.operands.empty() ? std::string() : args.operands[0];
  return WithInput(path, io, [&](std::FILE* in, const std::string& name) {
    return WithOutput(args, io,
                      [&](std::FILE* out) { return ScoreMeet(options, in, name, out, io.err()); });
  });
}

std::optional<std::int64_t> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int RunPlan(const std::vector<std::string>& rest, const Streams& io) {
  Arguments args;
  if (auto problem = ParseArguments(rest, {kHelp, kVersion, kEdition, kUnits, kTarget}, &args)) {
    return io.Usage("plan", *problem);
  }
  if (args.Has(kHelp)) return io.Help(PlanHelp());
  if (args.Has(kVersion)) return io.Version();
  std::string problem;
  const std::optional<ChosenEdition> edition = ChooseEdition(args, &problem);
  if (!edition) return io.Usage("plan", problem);
  const std::optional<std::string> targetText = args.Value(kTarget);
  if (!targetText) return io.Usage("plan", "--target is missing");
  const std::optional<std::int64_t> target = WholeNumber(*targetText);
  if (!target) return io.Usage("plan", "--target takes a whole number of points");
  PlanOptions options{edition->edition, edition->discipline, edition->otherUnits,
                      edition->otherUnitsOption};
  return PlanMarks(options, *target, args.operands, io.out(), io.err());
}

int RunLog(const std::vector<std::string>& rest, const Streams& io) {
  Arguments args;
  if (auto problem =
          ParseArguments(rest, {kHelp, kVersion, kWide, kDelimiter, kOutput, kCrLf, kLf}, &args)) {
    return io.Usage("log", *problem);
  }
  if (args.Has(kHelp)) return io.Help(LogHelp());
  if (args.Has(kVersion)) return io.Version();
  std::string problem;
  const std::optional<char> delimiter = ChooseDelimiter(args, &problem);
  if (!delimiter) return io.Usage("log", problem);
  const std::optional<LineEnding> lineEnding = ChooseLineEnding(args, &problem);
  if (!lineEnding) return io.Usage("log", problem);
  if (args.operands.size() != 1)
    return io.Usage("log", "give one log FILE (or - for standard input)");
  LogOptions options;
  options.wide = args.Has(kWide);
  options.delimiter = *delimiter != 0 ? *delimiter : ',';
  options.lineEnding = *lineEnding;
  return WithInput(args.operands[0], io, [&](std::FILE* in, const std::string& name) {
    return WithOutput(args, io,
                      [&](std::FILE* out) { return ConvertLog(options, in, name, out, io.err()); });
  });
}

int RunCommand(int argc, const char* const* argv, const Streams& io) {
  if (argc < 2) return io.Usage("", "no command given");
  const std::string command = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") return io.Help(ProgramHelp());
  if (command == "--version" || command == "-V") return io.Version();
  if (command == "score") return RunScore(rest, io);
  if (command == "plan") return RunPlan(rest, io);
  if (command == "log") return RunLog(rest, io);
  return io.Usage("", "unknown command \"" + Printable(command) + "\"");
}

int CheckOutput(int status, std::FILE* out, std::FILE* err) {
  // The output's last bytes go out here, and a write that failed before is seen here too.
  const bool flushed = std::fflush(out) == 0;
  const int error = errno;
  if ((flushed && !std::ferror(out)) || status == kStatusUsage) return status;
  std::fprintf(err, "cescore: cannot write the output: %s\n", std::strerror(flushed ? EIO : error));
  return kStatusUsage;
}

}  // namespace

int RunCescore(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  return CheckOutput(RunCommand(argc, argv, Streams(in, out, err)), out, err);
}
