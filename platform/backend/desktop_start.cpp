// How a program on the desktop is shown, chosen from its environment:
//   HANDHELD_SNAPSHOT=<file.png>  headless: write the first idle frame there, then close.
//   HANDHELD_SCALE=<1..8>         the desktop window's scale (default 2).
// The window is the layer's own X11 presenter where DISPLAY names a display, SDL's everywhere
// else (Wayland without X, a console), and SDL's whenever the user names one of its drivers in
// SDL_VIDEODRIVER.
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/desktop_mapping.h"
#include "backend/headless/snapshot_presenter.h"
#include "backend/program_start.h"
#include "backend/sdl/sdl_presenter.h"
#if HANDHELD_HAVE_X11
#include "backend/x11/x11_presenter.h"
#endif

namespace handheld {
namespace {

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 != nullptr ? argv0 : "program";
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

int DesktopScale(const std::string& program) {
  const char* setting = std::getenv("HANDHELD_SCALE");
  if (setting == nullptr || *setting == '\0') return kDefaultScale;
  if (auto scale = ParseScale(setting)) return *scale;
  std::fprintf(stderr, "%s: HANDHELD_SCALE=%s is not a whole number from 1 to %d; using %d\n",
               program.c_str(), setting, kMaxScale, kDefaultScale);
  return kDefaultScale;
}

std::string g_driver;

std::string NoDisplayMessage(const std::string& program, const std::string& why) {
  return program +
         ": no display available (set DISPLAY, or HANDHELD_SNAPSHOT=file.png to run headless): " +
         why + "\n";
}

// A display server that takes the connection and never answers would hold the program inside
// Xlib or SDL for good: opening the window (the connection and its first round trips) gets
// this long, then the program ends as it does without a display.
constexpr int kDisplayAnswerSeconds = 5;

char g_silentMessage[1024];
std::size_t g_silentLength = 0;

extern "C" void OnDisplaySilent(int) {
  // Only what a signal handler may call.
  const ssize_t written = write(STDERR_FILENO, g_silentMessage, g_silentLength);
  (void)written;
  _exit(2);
}

// The time limit, from construction to destruction, through SIGALRM (the programs use no
// alarms of their own); the signal's handling and mask are put back afterwards.
class DisplayDeadline {
 public:
  explicit DisplayDeadline(const std::string& program) {
    const char* display = std::getenv("DISPLAY");
    const std::string message =
        NoDisplayMessage(program, "DISPLAY=" + std::string(display != nullptr ? display : "") +
                                      ": the display server does not answer (waited " +
                                      std::to_string(kDisplayAnswerSeconds) + " s)");
    g_silentLength = message.copy(g_silentMessage, sizeof g_silentMessage);
    struct sigaction action {};
    action.sa_handler = OnDisplaySilent;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &savedAction_);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarm, &savedMask_);
    itimerval limit{};
    limit.it_value.tv_sec = kDisplayAnswerSeconds;
    setitimer(ITIMER_REAL, &limit, nullptr);
  }
  ~DisplayDeadline() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &savedAction_, nullptr);
    pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
  }
  DisplayDeadline(const DisplayDeadline&) = delete;
  DisplayDeadline& operator=(const DisplayDeadline&) = delete;

 private:
  struct sigaction savedAction_ {};
  sigset_t savedMask_{};
};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::unique_ptr<Presenter> OpenWindow(const std::string& program, int scale, std::string* error) {
  const DisplayDeadline deadline(program);
#if HANDHELD_HAVE_X11
  if (IsSet("DISPLAY") && !IsSet("SDL_VIDEODRIVER")) {
    if (auto window = OpenX11Window(program, scale, error)) {
      g_driver = "x11";
      return window;
    }
    if (!IsSet("WAYLAND_DISPLAY")) return nullptr;
  }
#endif
  auto window = OpenDesktopWindow(program, scale, error);
  if (window) g_driver = "sdl/" + SdlVideoDriver();
  return window;
}

int RunPresented(Presenter& presenter, const std::function<int()>& winMain) {
  SetPresenter(&presenter);
  const int result = winMain();
  SetPresenter(nullptr);
  return result;
}

}  // namespace

int RunWithPresenter(const char* argv0, const std::function<int()>& winMain) {
  const std::string program = ProgramName(argv0);

  const char* snapshot = std::getenv("HANDHELD_SNAPSHOT");
  if (snapshot != nullptr && *snapshot != '\0') {
    SnapshotPresenter presenter(snapshot);
    const int result = RunPresented(presenter, winMain);
    if (!presenter.Written()) {
      std::fprintf(stderr, "%s: the snapshot %s was not written\n", program.c_str(), snapshot);
      return result != 0 ? result : 1;
    }
    return result;
  }

  std::string error;
  auto desktop = OpenWindow(program, DesktopScale(program), &error);
  if (!desktop) {
    std::fputs(NoDisplayMessage(program, error).c_str(), stderr);
    return 2;
  }
  return RunPresented(*desktop, winMain);
}

std::string DesktopVideoDriver() {
  return g_driver;
}

}  // namespace handheld
