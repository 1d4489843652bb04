// A tap on a row's to-points button in the decathlon program, through the queue, the
// controller and the repaint of the frame that shows the new points and total.
#include <benchmark/benchmark.h>

#include "app/program/app_shell.h"
#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"

namespace {

void BM_ToPointsTapToRepaintedFrame(benchmark::State& state) {
  handheld::ResetPlatform();
  handheld::InstallShell();
  handheld::HeadlessScreen screen;
  ProgramInstance = handheld::InstanceOf(ProgramResources());
  StartUp(ProgramInstance);
  screen.RunUntilIdle();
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
  ShutDown();
  handheld::ResetPlatform();
}
BENCHMARK(BM_ToPointsTapToRepaintedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
