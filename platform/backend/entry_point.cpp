// The program's start, as the C runtime's start-up does it on the platform: pick the presenter
// from the environment, then call WinMain with the program's instance and its command line.
//   HANDHELD_SNAPSHOT=<file.png>  headless: write the first idle frame there, then close.
//   HANDHELD_SCALE=<1..8>         the desktop window's scale (default 2).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/input_queue.h"
#include "backend/presenter.h"
#include "backend/sdl/desktop_mapping.h"
#include "backend/sdl/sdl_presenter.h"
#include "handheld/headless_screen.h"
#include "handheld/resource_module.h"
#include "windows.h"

namespace {

// Headless: keeps the frames, and at the first idle (the first frame is shown and every
// start-up message handled) writes the last one and asks the program to close.
class SnapshotPresenter final : public handheld::Presenter {
 public:
  explicit SnapshotPresenter(std::string path) : path_(std::move(path)) {}

  void Present(const handheld::Framebuffer& frame, const handheld::FrameInfo&) override {
    if (!taken_) frame_ = frame;
  }

  void WaitForInput() override {
    if (!taken_) {
      taken_ = true;
      written_ = handheld::WritePng(frame_, path_);
      handheld::PostInput(handheld::InputEvent{handheld::InputEvent::Kind::Close});
      return;
    }
    handheld::BlockUntilInput();
  }

  bool Written() const { return written_; }

 private:
  std::string path_;
  handheld::Framebuffer frame_;
  bool taken_ = false;
  bool written_ = false;
};

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 != nullptr ? argv0 : "program";
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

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

int DesktopScale(const std::string& program) {
  const char* setting = std::getenv("HANDHELD_SCALE");
  if (setting == nullptr || *setting == '\0') return handheld::kDefaultScale;
  if (auto scale = handheld::ParseScale(setting)) return *scale;
  std::fprintf(stderr, "%s: HANDHELD_SCALE=%s is not a whole number from 1 to %d; using %d\n",
               program.c_str(), setting, handheld::kMaxScale, handheld::kDefaultScale);
  return handheld::kDefaultScale;
}

int RunWinMain(handheld::Presenter& presenter, std::u16string& commandLine) {
  handheld::SetPresenter(&presenter);
  const int result =
      WinMain(handheld::InstanceOf(ProgramResources()), nullptr, commandLine.data(), SW_SHOW);
  handheld::SetPresenter(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  std::u16string commandLine = CommandLine(argc, argv);

  const char* snapshot = std::getenv("HANDHELD_SNAPSHOT");
  if (snapshot != nullptr && *snapshot != '\0') {
    SnapshotPresenter presenter(snapshot);
    const int result = RunWinMain(presenter, commandLine);
    if (!presenter.Written()) {
      std::fprintf(stderr, "%s: the snapshot %s was not written\n", program.c_str(), snapshot);
      return result != 0 ? result : 1;
    }
    return result;
  }

  const int scale = DesktopScale(program);
  std::string error;
  auto desktop = handheld::OpenDesktopWindow(scale, &error);
  if (!desktop) {
    std::fprintf(stderr,
                 "%s: no display available (set DISPLAY, or HANDHELD_SNAPSHOT=file.png to run "
                 "headless): %s\n",
                 program.c_str(), error.c_str());
    return 2;
  }
  return RunWinMain(*desktop, commandLine);
}
