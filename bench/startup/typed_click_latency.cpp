// Times a press and a release of a button right after a mark was typed into a text box: from
// the button event, sent through the X server by XTest, to the first damage of the window (the
// first change) and to its last damage before it falls quiet (the final frame: each drawing
// request reports damage of its own, so a frame drawn in several is timed to its last), against
// a peer clicked the same way with nothing typed (xcalc's keypad, say).
//   typed_click_latency ROUNDS CLICKS PROGRAM BX BY CX CY PEER PX PY [BEFORE]
// Each round starts PROGRAM and PEER in turn and waits for their settled frames. For PROGRAM,
// each of CLICKS times: the text box at window pixel (CX, CY) is clicked, emptied (End, then
// BackSpace) and a mark typed (10.5 and 10.8 in turn, so that every answer shows new points),
// then the button at (BX, BY) is pressed and released, each timed. PEER's button at (PX, PY) is
// pressed and released CLICKS times. Medians, and the ratios of PROGRAM's to PEER's; and the
// peak memory of each after its round's session (VmHWM). With BEFORE (another build of
// PROGRAM), it takes its turn in each round, clicked as PROGRAM, and its ratios follow.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window_watch.h"

namespace {

using bench::Clock;
using namespace std::chrono_literals;

// The window is taken to have settled on its answer when it has drawn nothing for this long.
constexpr auto kQuiet = 60ms;

struct Answer {
  double first = 0;  // to the first damage
  double final = 0;  // to the last damage before kQuiet passed without any
};

struct Samples {
  std::vector<double> pressFirst, pressFinal, releaseFirst, releaseFinal;
};

void Drain(bench::WindowWatch& watch, std::chrono::milliseconds quiet) {
  while (watch.Next(Clock::now() + quiet)) {
  }
}

// The button event sent, then the window's damage followed until it is quiet.
std::optional<Answer> TimeButton(bench::WindowWatch& watch, Window window, bool press) {
  Display* display = watch.display();
  const auto start = Clock::now();
  XTestFakeButtonEvent(display, 1, press ? True : False, CurrentTime);
  XFlush(display);
  std::optional<Answer> answer;
  auto until = start + 2s;
  while (const auto damaged = watch.Next(until)) {
    if (*damaged != window) continue;
    const double at = bench::Milliseconds(Clock::now() - start);
    if (!answer) answer = Answer{at, at};
    answer->final = at;
    until = Clock::now() + kQuiet;
  }
  return answer;
}

void Key(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
}

void MovePointer(Display* display, Window window, int x, int y) {
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XSync(display, False);
}

// The text box at (x, y) clicked, emptied and given `mark`.
void TypeMark(bench::WindowWatch& watch, Window window, int x, int y, const char* mark) {
  Display* display = watch.display();
  MovePointer(display, window, x, y);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  Key(display, XK_End);
  for (int i = 0; i < 8; ++i) Key(display, XK_BackSpace);
  for (const char* c = mark; *c != '\0'; ++c)
    Key(display, *c == '.' ? XK_period : XK_0 + (*c - '0'));
  XFlush(display);
  Drain(watch, 150ms);
}

struct Target {
  std::string program;
  int bx = 0, by = 0;
  int cx = -1, cy = -1;  // the text box, if a mark is typed
  bench::WindowImage settled;
  Samples samples;
  std::vector<double> peaks;  // MB, at the end of each round's session
};

bool Round(bench::WindowWatch& watch, Target& target, int clicks) {
  watch.Reset();
  const auto start = Clock::now();
  const pid_t pid = bench::Start(target.program);
  const auto frame = bench::WaitForFrame(watch, start, &target.settled);
  bool ok = frame.has_value();
  for (int c = 0; ok && c < clicks; ++c) {
    if (target.cx >= 0)
      TypeMark(watch, frame->window, target.cx, target.cy, c % 2 ? "10.8" : "10.5");
    MovePointer(watch.display(), frame->window, target.bx, target.by);
    Drain(watch, 50ms);
    const auto press = TimeButton(watch, frame->window, true);
    const auto release = TimeButton(watch, frame->window, false);
    Drain(watch, 100ms);
    ok = press && release;
    if (ok) {
      target.samples.pressFirst.push_back(press->first);
      target.samples.pressFinal.push_back(press->final);
      target.samples.releaseFirst.push_back(release->first);
      target.samples.releaseFinal.push_back(release->final);
    }
  }
  if (const auto kilobytes = bench::PeakSinceExec(pid); ok && kilobytes) {
    target.peaks.push_back(static_cast<double>(*kilobytes) / 1024);
  }
  if (frame) watch.AskToClose(frame->window);
  int status = 0;
  bench::Reap(pid, 5s, &status);
  if (!ok) std::fprintf(stderr, "%s: a click drew nothing within 2 s\n", target.program.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 11 && argc != 12) {
    std::fprintf(stderr, "usage: %s ROUNDS CLICKS PROGRAM BX BY CX CY PEER PX PY [BEFORE]\n",
                 argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const int clicks = std::atoi(argv[2]);
  std::vector<Target> targets(2);
  targets[0].program = argv[3];
  targets[0].bx = std::atoi(argv[4]);
  targets[0].by = std::atoi(argv[5]);
  targets[0].cx = std::atoi(argv[6]);
  targets[0].cy = std::atoi(argv[7]);
  targets[1].program = argv[8];
  targets[1].bx = std::atoi(argv[9]);
  targets[1].by = std::atoi(argv[10]);
  if (argc == 12) {
    targets.push_back(targets[0]);
    targets[2].program = argv[11];
  }
  bench::WindowWatch watch(/*everyDrawing=*/true);
  if (!bench::HasXTest(watch.display(), argv[0])) return 2;
  if (!bench::SettleAll(watch, targets)) return 1;
  for (int r = 0; r < rounds; ++r) {
    for (Target& target : targets) {
      if (!Round(watch, target, clicks)) return 1;
    }
  }
  std::printf(
      "button after a typed mark, to the first change and the final frame: %d rounds of %d\n",
      rounds, clicks);
  std::printf("%12s %12s %12s %12s %9s  %s\n", "press first", "press final", "release 1st",
              "release fin", "peak med", "program");
  for (const Target& t : targets) {
    const Samples& s = t.samples;
    std::printf("%10.3fms %10.3fms %10.3fms %10.3fms %6.2f MB  %s\n", bench::Median(s.pressFirst),
                bench::Median(s.pressFinal), bench::Median(s.releaseFirst),
                bench::Median(s.releaseFinal), bench::Median(t.peaks), t.program.c_str());
  }
  const auto ratios = [&](const Target& t, const Target& against) {
    const Samples& a = t.samples;
    const Samples& b = against.samples;
    std::printf("ratios %s / %s: press %.2f / %.2f, release %.2f / %.2f (first change / final)\n",
                t.program.c_str(), against.program.c_str(),
                bench::Median(a.pressFirst) / bench::Median(b.pressFirst),
                bench::Median(a.pressFinal) / bench::Median(b.pressFinal),
                bench::Median(a.releaseFirst) / bench::Median(b.releaseFirst),
                bench::Median(a.releaseFinal) / bench::Median(b.releaseFinal));
  };
  ratios(targets[0], targets[1]);
  if (targets.size() == 3) {
    ratios(targets[2], targets[1]);
    ratios(targets[0], targets[2]);
  }
  return 0;
}
