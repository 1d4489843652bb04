#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition_names.h"
#include "exit_status.h"
#include "help_texts.h"
#include "log_command.h"
#include "plan_command.h"
#include "printable_text.h"
#include "score_command.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A command's arguments: its options and the rest.
struct Arguments {
  bool help = false;
  std::optional<std::string> edition;
  std::optional<std::string> units;
  std::optional<std::string> target;
  std::vector<std::string> operands;
};

class Streams {
 public:
  Streams(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
  std::FILE* out() const { return out_; }
  std::FILE* err() const { return err_; }

  int Usage(const std::string& command, const std::string& message) const {
    const std::string name = command.empty() ? "cescore" : "cescore " + command;
    const std::string text = name + ": " + message + "\nTry \"" + name + " --help\".\n";
    std::fwrite(text.data(), 1, text.size(), err_);
    return kStatusUsage;
  }
  int CannotOpen(const std::string& path) const {
    const int error = errno;
    std::fprintf(err_, "cescore: %s: cannot be opened: %s\n", Printable(path).c_str(),
                 std::strerror(error));
    return kStatusUsage;
  }
  int Help(const std::string& text) const {
    std::fputs(text.c_str(), out_);
    return kStatusAllRead;
  }

 private:
  std::FILE* out_;
  std::FILE* err_;
};

// Reads the options a command allows ("--edition NAME" or "--edition=NAME"); "--" ends them.
// A message when an option is unknown or lacks its value.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::vector<std::string_view>& allowed,
                                          Arguments* parsed) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || arg.rfind("-", 0) != 0) {
      parsed->operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      parsed->help = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::optional<std::string>* slot = nullptr;
    if (name == "--edition") slot = &parsed->edition;
    if (name == "--units") slot = &parsed->units;
    if (name == "--target") slot = &parsed->target;
    if (slot == nullptr ||
        std::find(allowed.begin(), allowed.end(), std::string_view(name)) == allowed.end()) {
      return "unknown option " + Printable(name);
    }
    if (equals != std::string::npos) {
      *slot = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      *slot = args[++i];
    } else {
      return name + " needs a value";
    }
  }
  return std::nullopt;
}

// The edition the options name, or a message that says what is wrong.
const Edition* ChosenEdition(const Arguments& args, std::string* problem) {
  if (!args.edition) {
    *problem = "--edition is missing";
    return nullptr;
  }
  Units units = Units::Us;
  if (args.units && *args.units == "metric") {
    units = Units::Metric;
  } else if (args.units && *args.units != "us") {
    *problem = "--units is us or metric, not \"" + Printable(*args.units) + "\"";
    return nullptr;
  }
  if (const Edition* edition = EditionNamed(*args.edition, units)) return edition;
  std::string names;
  for (const std::string& name : EditionNames()) names += (names.empty() ? "" : ", ") + name;
  if (EditionNamed(*args.edition, Units::Us) || EditionNamed(*args.edition, Units::Metric)) {
    *problem = "the " + *args.edition + " has no edition in " +
               (units == Units::Metric ? "metric" : "US") + " units";
  } else {
    *problem = "unknown edition \"" + Printable(*args.edition) + "\"; the editions are " + names;
  }
  return nullptr;
}

int RunScore(const std::vector<std::string>& rest, std::FILE* in, const Streams& io) {
  Arguments args;
  if (auto problem = ParseArguments(rest, {"--edition", "--units"}, &args)) {
    return io.Usage("score", *problem);
  }
  if (args.help) return io.Help(ScoreHelp());
  std::string problem;
  const Edition* edition = ChosenEdition(args, &problem);
  if (edition == nullptr) return io.Usage("score", problem);
  if (args.operands.size() > 1) return io.Usage("score", "more than one FILE");
  if (args.operands.empty() || args.operands[0] == "-") {
    return ScoreMeet(*edition, *args.edition, in, "standard input", io.out(), io.err());
  }
  const std::string& path = args.operands[0];
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return io.CannotOpen(path);
  return ScoreMeet(*edition, *args.edition, file.get(), path, io.out(), io.err());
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
  if (auto problem = ParseArguments(rest, {"--edition", "--units", "--target"}, &args)) {
    return io.Usage("plan", *problem);
  }
  if (args.help) return io.Help(PlanHelp());
  std::string problem;
  const Edition* edition = ChosenEdition(args, &problem);
  if (edition == nullptr) return io.Usage("plan", problem);
  if (!args.target) return io.Usage("plan", "--target is missing");
  const std::optional<std::int64_t> target = WholeNumber(*args.target);
  if (!target) return io.Usage("plan", "--target takes a whole number of points");
  return PlanMarks(*edition, *args.edition, *target, args.operands, io.out(), io.err());
}

int RunLog(const std::vector<std::string>& rest, std::FILE* in, const Streams& io) {
  Arguments args;
  if (auto problem = ParseArguments(rest, {}, &args)) return io.Usage("log", *problem);
  if (args.help) return io.Help(LogHelp());
  if (args.operands.size() != 1) return io.Usage("log", "give one log FILE");
  const std::string& path = args.operands[0];
  if (path == "-") return ConvertLog(in, "standard input", io.out(), io.err());
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return io.CannotOpen(path);
  return ConvertLog(file.get(), path, io.out(), io.err());
}

}  // namespace

namespace {

int RunCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  const Streams io(out, err);
  if (argc < 2) return io.Usage("", "no command given");
  const std::string command = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") return io.Help(ProgramHelp());
  if (command == "score") return RunScore(rest, in, io);
  if (command == "plan") return RunPlan(rest, io);
  if (command == "log") return RunLog(rest, in, io);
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
  return CheckOutput(RunCommand(argc, argv, in, out, err), out, err);
}
