// What the desktop benchmarks share: starting a program and reaping it with its peak memory,
// and watching its top-level window through XDamage, reading its pixels through shared memory.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d);
double Median(std::vector<double> values);

// Starts PROGRAM (a path, run with no arguments); `environment` entries NAME=VALUE are added.
pid_t Start(const std::string& program, const std::vector<std::string>& environment = {});
// Waits for the child, killing it when it outlives `patience`; its peak RSS in kilobytes, which
// counts what the child had before its exec (the launcher's own pages) as well.
std::optional<long> Reap(pid_t pid, std::chrono::milliseconds patience, int* status);
// The peak RSS in kilobytes of a running child since its exec (VmHWM).
std::optional<long> PeakSinceExec(pid_t pid);

// The pixels of a window as the server holds them, one 32-bit value a pixel.
struct WindowImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const WindowImage&) const = default;
};

// One connection that watches the root's new top-level windows and the damage to them.
class WindowWatch {
 public:
  // With `everyDrawing`, each drawing request reports its damage of its own, so that the last
  // damage of a frame drawn in several requests is seen as it comes; else a window reports
  // once, and again only after the report was taken. Exits with status 2 without a display
  // that has XDamage and MIT-SHM.
  explicit WindowWatch(bool everyDrawing = false);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  Display* display() const { return display_; }
  // Forgets the windows watched so far and what the server has sent.
  void Reset();
  // Waits until `until` for the next damage to (or mapping of) a watched window, or a new
  // top-level window; the window concerned, or none on timeout.
  std::optional<Window> Next(Clock::time_point until);
  // The pixels of a mapped window; none while it is not viewable.
  std::optional<WindowImage> Read(Window window);
  // Sends WM_DELETE_WINDOW, as a window manager's close button does.
  void AskToClose(Window window);

 private:
  bool Fit(int width, int height, Visual* visual, int depth);
  void Release();

  Display* display_ = nullptr;
  int damageEvent_ = 0;
  int level_ = XDamageReportNonEmpty;
  std::vector<std::pair<Window, Damage>> watched_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

// Runs `program` until a top-level window of it shows `settled` (or, with none given, until it
// has shown the same pixels for `quiet`); the time from the start to that moment and the window.
struct FirstFrame {
  double milliseconds = 0;
  Window window = 0;
  WindowImage image;
};
std::optional<FirstFrame> WaitForFrame(
    WindowWatch& watch, Clock::time_point start, const WindowImage* settled,
    std::chrono::milliseconds quiet = std::chrono::milliseconds(1500));

// Starts `program` once, takes the frame its window settles on and closes it again: the frame
// that later runs of the same program are timed to.
std::optional<WindowImage> SettledFrame(WindowWatch& watch, const std::string& program);

// Each target's settled frame (targets with `program` and `settled`); false when one has none.
template <typename Target>
bool SettleAll(WindowWatch& watch, std::vector<Target>& targets) {
  for (Target& target : targets) {
    auto settled = SettledFrame(watch, target.program);
    if (!settled) return false;
    target.settled = std::move(*settled);
  }
  return true;
}

// Whether the display has XTest, through which the benchmarks give input as a user does; says
// so under `self`'s name when it has not.
bool HasXTest(Display* display, const char* self);

}  // namespace bench
