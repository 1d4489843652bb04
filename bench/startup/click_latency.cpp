// Times a click's repaint: from a press (and from a release) of the left button, sent through
// the X server by XTest, to the first damage the program's window takes from it (XDamage): how
// long a click's answer takes to reach the server.
//   click_latency [--keys] ROUNDS CLICKS PROGRAM X Y [PROGRAM X Y]...
// Each round starts every program in turn, waits for its settled frame, moves the pointer to
// window pixel (X, Y), clicks once at once (the first press, which meets whatever the program
// does after its first frame), then CLICKS times with pauses; medians of all clicks, and the
// ratio of the first program's to each other's.
// With --keys, (X, Y) is a text box, clicked once to take the focus; then the key presses are
// timed instead: the first 1 typed, then CLICKS times BackSpace and 1 again, each press to the
// first damage (the releases draw nothing).
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "window_watch.h"

namespace {

using bench::Clock;
using namespace std::chrono_literals;

struct Target {
  std::string program;
  int x = 0;
  int y = 0;
  bench::WindowImage settled;
  std::vector<double> first;  // the press right after the settled frame
  std::vector<double> press;
  std::vector<double> release;
};

// Lets what the window still draws pass, until it has been quiet for `quiet`.
void Drain(bench::WindowWatch& watch, std::chrono::milliseconds quiet) {
  while (watch.Next(Clock::now() + quiet)) {
  }
}

bool g_keys = false;  // --keys: key presses into a text box are timed, not clicks

// The time from sending the button event (with --keys, the press of `key`) to the window's first
// damage after it.
std::optional<double> Time(bench::WindowWatch& watch, Window window, bool press,
                           KeySym key = NoSymbol) {
  Display* display = watch.display();
  const auto start = Clock::now();
  if (key != NoSymbol) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
  } else {
    XTestFakeButtonEvent(display, 1, press ? True : False, CurrentTime);
  }
  XFlush(display);
  for (;;) {
    const auto damaged = watch.Next(start + 2s);
    if (!damaged) return std::nullopt;
    if (*damaged == window) return bench::Milliseconds(Clock::now() - start);
  }
}

void ReleaseKey(bench::WindowWatch& watch, KeySym key) {
  Display* display = watch.display();
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
  XFlush(display);
}

// The text box at the pointer takes the focus; then 1 typed, then BackSpace and 1 in turn:
// `first` is the first 1, `press` the later ones, `release` the BackSpaces.
bool TypeRound(bench::WindowWatch& watch, Window window, Target& target, int keys) {
  XTestFakeButtonEvent(watch.display(), 1, True, CurrentTime);
  XTestFakeButtonEvent(watch.display(), 1, False, CurrentTime);
  XFlush(watch.display());
  Drain(watch, 200ms);
  const auto first = Time(watch, window, true, XK_1);
  if (!first) return false;
  target.first.push_back(*first);
  ReleaseKey(watch, XK_1);
  Drain(watch, 100ms);
  for (int k = 0; k < keys; ++k) {
    const auto erase = Time(watch, window, true, XK_BackSpace);
    ReleaseKey(watch, XK_BackSpace);
    Drain(watch, 100ms);
    const auto type = Time(watch, window, true, XK_1);
    ReleaseKey(watch, XK_1);
    Drain(watch, 100ms);
    if (!erase || !type) return false;
    target.release.push_back(*erase);
    target.press.push_back(*type);
  }
  return true;
}

// One click at once, then `clicks` more with pauses.
bool ClickRound(bench::WindowWatch& watch, Window window, Target& target, int clicks) {
  const auto first = Time(watch, window, true);
  if (!first) return false;
  target.first.push_back(*first);
  Drain(watch, 100ms);
  if (!Time(watch, window, false)) return false;
  Drain(watch, 200ms);
  for (int c = 0; c < clicks; ++c) {
    const auto press = Time(watch, window, true);
    Drain(watch, 100ms);
    const auto release = Time(watch, window, false);
    Drain(watch, 100ms);
    if (!press || !release) return false;
    target.press.push_back(*press);
    target.release.push_back(*release);
  }
  return true;
}

bool Round(bench::WindowWatch& watch, Target& target, int clicks) {
  watch.Reset();
  const auto start = Clock::now();
  const pid_t pid = bench::Start(target.program);
  const auto frame = bench::WaitForFrame(watch, start, &target.settled);
  bool ok = frame.has_value();
  if (ok) {
    Display* display = watch.display();
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, frame->window, DefaultRootWindow(display), target.x, target.y,
                          &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    Drain(watch, 1ms);  // the damage of the frame itself, still queued
    ok = g_keys ? TypeRound(watch, frame->window, target, clicks)
                : ClickRound(watch, frame->window, target, clicks);
    watch.AskToClose(frame->window);
  }
  int status = 0;
  bench::Reap(pid, 5s, &status);
  if (!ok) {
    std::fprintf(stderr, "%s: a %s drew nothing within 2 s\n", target.program.c_str(),
                 g_keys ? "key" : "click");
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const char* self = argv[0];
  if (argc > 1 && std::string(argv[1]) == "--keys") {
    g_keys = true;
    --argc;
    ++argv;
  }
  if (argc < 6 || (argc - 3) % 3 != 0) {
    std::fprintf(stderr, "usage: %s [--keys] ROUNDS CLICKS PROGRAM X Y [PROGRAM X Y]...\n", self);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const int clicks = std::atoi(argv[2]);
  std::vector<Target> targets;
  for (int i = 3; i + 2 < argc; i += 3) {
    Target target;
    target.program = argv[i];
    target.x = std::atoi(argv[i + 1]);
    target.y = std::atoi(argv[i + 2]);
    targets.push_back(std::move(target));
  }
  bench::WindowWatch watch;
  if (!bench::HasXTest(watch.display(), self)) return 2;
  if (!bench::SettleAll(watch, targets)) return 1;
  for (int r = 0; r < rounds; ++r) {
    for (Target& target : targets) {
      if (!Round(watch, target, clicks)) return 1;
    }
  }
  if (g_keys) {
    std::printf("key press to damage, %d rounds of %d BackSpaces and 1s each\n", rounds, clicks);
    std::printf("%12s %12s %12s  %s\n", "first 1 med", "1 med", "BackSp med", "program");
  } else {
    std::printf("click to damage, %d rounds of %d clicks each\n", rounds, clicks);
    std::printf("%12s %12s %12s  %s\n", "first med", "press med", "release med", "program");
  }
  for (const Target& t : targets) {
    std::printf("%10.3fms %10.3fms %10.3fms  %s\n", bench::Median(t.first), bench::Median(t.press),
                bench::Median(t.release), t.program.c_str());
  }
  for (std::size_t i = 1; i < targets.size(); ++i) {
    std::printf("ratio of first-press medians %s / %s: %.2f\n", targets[0].program.c_str(),
                targets[i].program.c_str(),
                bench::Median(targets[0].first) / bench::Median(targets[i].first));
    std::printf("ratio of press medians %s / %s: %.2f\n", targets[0].program.c_str(),
                targets[i].program.c_str(),
                bench::Median(targets[0].press) / bench::Median(targets[i].press));
  }
  return 0;
}
