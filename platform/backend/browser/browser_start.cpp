// The program's start in the browser: the program file is placed in the browser's file system,
// where the program looks for itself (and so for the folder of its log), then WinMain runs on
// the browser presenter. The page names the program (argv[0]) and hears when it has ended.
#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "backend/browser/browser_presenter.h"
#include "backend/program_start.h"

EM_JS(void, handheld_program_ended, (int status), { Module.handheld.ended(status); });

namespace handheld {
namespace {

constexpr const char* kProgramFolder = "/programs";

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "program";
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The running program's path is what /proc/self/exe resolves to.
void PlaceProgramFile(const std::string& name) {
  const std::string path = std::string(kProgramFolder) + "/" + name;
  mkdir(kProgramFolder, 0755);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
  if (fd >= 0) close(fd);
  unlink("/proc/self/exe");
  symlink(path.c_str(), "/proc/self/exe");
}

}  // namespace

int RunWithPresenter(const char* argv0, const std::function<int()>& winMain) {
  PlaceProgramFile(ProgramName(argv0));
  BrowserPresenter presenter;
  SetPresenter(&presenter);
  const int result = winMain();
  SetPresenter(nullptr);
  handheld_program_ended(result);
  return result;
}

}  // namespace handheld
