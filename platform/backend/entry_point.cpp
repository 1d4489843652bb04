// The program's start, as the C runtime's start-up does it on the platform: the shell is put in
// place, and WinMain gets the program's instance and its command line, and runs with the
// presenter of the backend the program is linked with.
#include <string>
#include <string_view>

#include "backend/program_start.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"
#include "handheld/utf8.h"
#include "windows.h"

namespace {

// The platform hands WinMain the arguments after the program's name as one text; an argument
// with a blank in it (or an empty one) is quoted so that it stays one.
std::u16string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 1) line += ' ';
    const bool quote = arg.empty() || arg.find_first_of(" \t") != std::string_view::npos;
    if (quote) line += '"';
    line += arg;
    if (quote) line += '"';
  }
  return handheld::Utf16FromUtf8(line);
}

}  // namespace

int main(int argc, char** argv) {
  std::u16string commandLine = CommandLine(argc, argv);
  handheld::InstallShell();
  return handheld::RunWithPresenter(argc > 0 ? argv[0] : nullptr, [&commandLine] {
    return WinMain(handheld::InstanceOf(ProgramResources()), nullptr, commandLine.data(), SW_SHOW);
  });
}
