// A tap on a row's to-points button in the decathlon program, through the queue, the
// controller and the repaint of the frame that shows the new points and total.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/program/app_shell.h"
#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"

namespace {

// The decathlon program started on a fresh headless screen, and shut down at the end.
class RunningProgram {
  struct FreshPlatform {
    FreshPlatform() {
      handheld::ResetPlatform();
      handheld::InstallShell();
    }
    ~FreshPlatform() { handheld::ResetPlatform(); }
  } platform_;

 public:
  handheld::HeadlessScreen screen;

  RunningProgram() {
    ProgramInstance = handheld::InstanceOf(ProgramResources());
    StartUp(ProgramInstance);
    screen.RunUntilIdle();
  }
  ~RunningProgram() { ShutDown(); }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
};

void BM_ToPointsTapToRepaintedFrame(benchmark::State& state) {
  RunningProgram program;
  handheld::HeadlessScreen& screen = program.screen;
  screen.Tap(137, 46);  // the 100 m performance cell
  screen.Type(u"10.5");
  screen.RunUntilIdle();
  const int framesBefore = screen.FramesPresented();
  for (auto _ : state) {
    screen.Tap(183, 46);  // the row's to-points button
    screen.RunUntilIdle();
  }
  state.counters["frames per tap"] =
      static_cast<double>(screen.FramesPresented() - framesBefore) / state.iterations();
}
BENCHMARK(BM_ToPointsTapToRepaintedFrame)->Unit(benchmark::kMicrosecond);

// Kept out of line so that a profiler can be told to count only these (callgrind's
// --toggle-collect=*PressButton* and *ReleaseButton*).
[[gnu::noinline]] void PressButton(handheld::HeadlessScreen& screen) {
  screen.Press(183, 46);  // the row's to-points button
  screen.RunUntilIdle();
}
[[gnu::noinline]] void ReleaseButton(handheld::HeadlessScreen& screen) {
  screen.Release(183, 46);
  screen.RunUntilIdle();
}

// The press and the release of the to-points button right after a new mark was typed into the
// row's performance cell, each timed on its own to the frame it presents: the press takes the
// focus from the cell and lowers the keypad, the release scores the mark. The argument is the
// pause before it, in milliseconds.
void TypedMarkClick(benchmark::State& state, bool timePress) {
  RunningProgram program;
  handheld::HeadlessScreen& screen = program.screen;
  int marks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.Tap(137, 46);  // the 100 m performance cell
    screen.Key(VK_END);
    for (int i = 0; i < 4; ++i) screen.Key(VK_BACK);
    screen.Type(++marks % 2 ? u"10.5" : u"10.8");
    screen.RunUntilIdle();
    if (!timePress) PressButton(screen);
    // A user reads the screen between taps: the program sleeps, and wakes to caches and a
    // processor that other work has had meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    state.ResumeTiming();
    if (timePress) {
      PressButton(screen);
      state.PauseTiming();
      ReleaseButton(screen);
      state.ResumeTiming();
    } else {
      ReleaseButton(screen);
    }
  }
}
void BM_TypedMarkPress(benchmark::State& state) {
  TypedMarkClick(state, true);
}
void BM_TypedMarkRelease(benchmark::State& state) {
  TypedMarkClick(state, false);
}
BENCHMARK(BM_TypedMarkPress)->Unit(benchmark::kMicrosecond)->Arg(0);
BENCHMARK(BM_TypedMarkPress)->Unit(benchmark::kMicrosecond)->Arg(50)->Iterations(60);
BENCHMARK(BM_TypedMarkRelease)->Unit(benchmark::kMicrosecond)->Arg(0);
BENCHMARK(BM_TypedMarkRelease)->Unit(benchmark::kMicrosecond)->Arg(50)->Iterations(60);

}  // namespace
