// Times whole processes from their start to their first frame, many runs, and reports medians
// and peak memory (the children's maximum resident set: from wait4 headless, VmHWM 0.3 s after
// the frame in the window):
//   startup_launcher headless RUNS PROGRAM...  each run with HANDHELD_SNAPSHOT set: start to
//                                              exit, the PNG written (no display needed)
//   startup_launcher window RUNS PROGRAM...    under $DISPLAY: start to the complete first
//                                              frame, the moment its top-level window's pixels
//                                              equal the frame it settles on (found by one run
//                                              first), observed through XDamage; then a
//                                              WM_DELETE_WINDOW closes it
//   startup_launcher settled PROGRAM FILE      writes the frame PROGRAM's window settles on,
//                                              as floor_window reads it
// The runs alternate between the programs, and the ratio of the first program's median to each
// other's is printed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "window_watch.h"

namespace {

using bench::Clock;

struct Run {
  double milliseconds;
  long peakKilobytes;
};

std::optional<Run> RunHeadless(const std::string& program) {
  char dir[] = "/tmp/startup-XXXXXX";
  if (mkdtemp(dir) == nullptr) return std::nullopt;
  const std::string png = std::string(dir) + "/frame.png";
  const auto start = Clock::now();
  const pid_t pid = bench::Start(program, {"HANDHELD_SNAPSHOT=" + png});
  int status = 0;
  const auto peak = bench::Reap(pid, std::chrono::seconds(20), &status);
  const auto end = Clock::now();
  const bool written = access(png.c_str(), F_OK) == 0;
  std::remove(png.c_str());
  rmdir(dir);
  if (!peak || !WIFEXITED(status) || !written) {
    std::fprintf(stderr, "%s: ended with status %d, snapshot %s\n", program.c_str(), status,
                 written ? "written" : "missing");
    return std::nullopt;
  }
  return Run{bench::Milliseconds(end - start), *peak};
}

// One run in the window: start to the settled frame (or, with none, to the frame it settles
// on), then closed.
std::optional<bench::FirstFrame> RunWindow(bench::WindowWatch& watch, const std::string& program,
                                           const bench::WindowImage* settled, long* peak) {
  watch.Reset();
  const auto start = Clock::now();
  const pid_t pid = bench::Start(program);
  auto frame = bench::WaitForFrame(watch, start, settled);
  // Read a moment after the frame, so that what a program does at its first idle counts, and
  // before the close: after the exit, wait4's figure would count the launcher's own pages that
  // the child held before its exec.
  if (frame) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto kilobytes = bench::PeakSinceExec(pid);
  if (frame) watch.AskToClose(frame->window);
  int status = 0;
  bench::Reap(pid, std::chrono::seconds(5), &status);
  if (!frame || !kilobytes) {
    std::fprintf(stderr, "%s: no %s frame within 10 s\n", program.c_str(),
                 settled != nullptr ? "complete" : "settled");
    return std::nullopt;
  }
  *peak = *kilobytes;
  return frame;
}

int Usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s headless|window RUNS PROGRAM...\n       %s settled PROGRAM FILE\n", self,
               self);
  return 2;
}

int WriteSettled(const std::string& program, const std::string& path) {
  bench::WindowWatch watch;
  long peak = 0;
  const auto frame = RunWindow(watch, program, nullptr, &peak);
  if (!frame) return 1;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 1;
  std::fprintf(file, "%d %d\n", frame->image.width, frame->image.height);
  std::fwrite(frame->image.pixels.data(), 4, frame->image.pixels.size(), file);
  return std::fclose(file) == 0 ? 0 : 1;
}

void Report(const std::string& mode, int runs, const std::vector<std::string>& programs,
            const std::vector<std::vector<Run>>& results) {
  std::printf("%s: start to first frame, %d runs each\n", mode.c_str(), runs);
  std::printf("%9s %9s %9s %13s %13s  %s\n", "median", "min", "max", "peak RSS med", "peak RSS max",
              "program");
  std::vector<double> medians;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::vector<double> ms;
    std::vector<double> mb;
    for (const Run& run : results[p]) {
      ms.push_back(run.milliseconds);
      mb.push_back(static_cast<double>(run.peakKilobytes) / 1024);
    }
    medians.push_back(bench::Median(ms));
    std::printf("%7.2fms %7.2fms %7.2fms %10.2f MB %10.2f MB  %s\n", medians.back(),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                bench::Median(mb), *std::max_element(mb.begin(), mb.end()), programs[p].c_str());
  }
  for (std::size_t p = 1; p < programs.size(); ++p) {
    std::printf("ratio of medians %s / %s: %.2f\n", programs[0].c_str(), programs[p].c_str(),
                medians[0] / medians[p]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "settled") return WriteSettled(argv[2], argv[3]);
  if (argc < 4) return Usage(argv[0]);
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  if ((mode != "headless" && mode != "window") || runs < 1) return Usage(argv[0]);
  const std::vector<std::string> programs(argv + 3, argv + argc);

  std::optional<bench::WindowWatch> watch;
  std::vector<bench::WindowImage> settled;
  if (mode == "window") {
    watch.emplace();
    for (const std::string& program : programs) {
      long peak = 0;
      const auto frame = RunWindow(*watch, program, nullptr, &peak);
      if (!frame) return 1;
      settled.push_back(frame->image);
    }
  }

  std::vector<std::vector<Run>> results(programs.size());
  for (int r = 0; r < runs; ++r) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      std::optional<Run> run;
      if (watch) {
        long peak = 0;
        if (const auto frame = RunWindow(*watch, programs[p], &settled[p], &peak)) {
          run = Run{frame->milliseconds, peak};
        }
      } else {
        run = RunHeadless(programs[p]);
      }
      if (!run) return 1;
      results[p].push_back(*run);
    }
  }
  Report(mode, runs, programs, results);
  return 0;
}
