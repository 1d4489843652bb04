// Times whole processes from their start to their first frame, many runs, and reports medians
// and peak memory (the children's maximum resident set, from wait4):
//   startup_launcher headless RUNS PROGRAM...   each run with HANDHELD_SNAPSHOT set: start to
//                                               exit, the PNG written (no display needed)
//   startup_launcher window RUNS PROGRAM...     under $DISPLAY: start to the first drawn top-level
//                                               window (mapped and showing more than one
//                                               colour); then a WM_DELETE_WINDOW closes it
// With several programs the runs alternate between them, and the ratio of each median to the
// first program's is printed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double milliseconds;
  long peakKilobytes;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

pid_t Start(const std::string& program, const std::string& snapshot) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!snapshot.empty()) setenv("HANDHELD_SNAPSHOT", snapshot.c_str(), 1);
    execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::perror(program.c_str());
    _exit(127);
  }
  return pid;
}

// Waits for the child, killing it when it outlives `patience`; its peak RSS in kilobytes.
std::optional<long> Reap(pid_t pid, std::chrono::milliseconds patience, int* status) {
  const auto deadline = Clock::now() + patience;
  rusage usage{};
  for (bool killed = false;;) {
    const pid_t done = wait4(pid, status, WNOHANG, &usage);
    if (done == pid) return usage.ru_maxrss;
    if (done < 0) return std::nullopt;
    if (!killed && Clock::now() > deadline) {
      kill(pid, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::optional<Run> RunHeadless(const std::string& program) {
  char dir[] = "/tmp/startup-XXXXXX";
  if (mkdtemp(dir) == nullptr) return std::nullopt;
  const std::string png = std::string(dir) + "/frame.png";
  const auto start = Clock::now();
  const pid_t pid = Start(program, png);
  int status = 0;
  const auto peak = Reap(pid, std::chrono::seconds(20), &status);
  const auto end = Clock::now();
  const bool written = access(png.c_str(), F_OK) == 0;
  std::remove(png.c_str());
  rmdir(dir);
  if (!peak || !WIFEXITED(status) || !written) {
    std::fprintf(stderr, "%s: ended with status %d, snapshot %s\n", program.c_str(), status,
                 written ? "written" : "missing");
    return std::nullopt;
  }
  return Run{Milliseconds(end - start), *peak};
}

// Reads windows through shared memory, so that looking at a window costs the server little.
class WindowReader {
 public:
  explicit WindowReader(Display* display) : display_(display) {}
  ~WindowReader() { Release(); }
  WindowReader(const WindowReader&) = delete;
  WindowReader& operator=(const WindowReader&) = delete;

  // True when the window shows at least two distinct pixel values.
  bool ShowsDrawing(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        attributes.map_state != IsViewable) {
      return false;
    }
    if (!Fit(attributes)) return false;
    if (!XShmGetImage(display_, window, image_, 0, 0, AllPlanes)) return false;
    const unsigned long first = XGetPixel(image_, 0, 0);
    for (int y = 0; y < image_->height; ++y) {
      for (int x = 0; x < image_->width; ++x) {
        if (XGetPixel(image_, x, y) != first) return true;
      }
    }
    return false;
  }

 private:
  bool Fit(const XWindowAttributes& a) {
    if (image_ != nullptr && image_->width == a.width && image_->height == a.height) return true;
    Release();
    image_ =
        XShmCreateImage(display_, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &shm_,
                        static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    if (image_ == nullptr) return false;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * a.height,
                        IPC_CREAT | 0600);
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    XShmAttach(display_, &shm_);
    XSync(display_, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    return true;
  }
  void Release() {
    if (image_ == nullptr) return;
    XShmDetach(display_, &shm_);
    XSync(display_, False);
    image_->data = nullptr;
    XDestroyImage(image_);
    shmdt(shm_.shmaddr);
    image_ = nullptr;
  }

  Display* display_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}  // windows come and go meanwhile

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

std::optional<Run> RunWindow(Display* display, WindowReader& reader, const std::string& program) {
  const Window root = DefaultRootWindow(display);
  // Drain what earlier runs left, then watch the root's children being mapped.
  XSync(display, True);
  const auto start = Clock::now();
  const pid_t pid = Start(program, "");
  const auto deadline = start + std::chrono::seconds(10);
  std::vector<Window> mapped;
  std::optional<Window> drawn;
  while (!drawn && Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
        mapped.push_back(event.xmap.window);
      }
    }
    for (Window w : mapped) {
      if (reader.ShowsDrawing(w)) {
        drawn = w;
        break;
      }
    }
    if (!drawn) std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  const auto end = Clock::now();
  int status = 0;
  if (drawn) AskToClose(display, *drawn);
  const auto peak = Reap(pid, std::chrono::seconds(5), &status);
  if (!drawn || !peak) {
    std::fprintf(stderr, "%s: no drawn window within 10 s\n", program.c_str());
    return std::nullopt;
  }
  return Run{Milliseconds(end - start), *peak};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Usage(const char* self) {
  std::fprintf(stderr, "usage: %s headless|window RUNS PROGRAM...\n", self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage(argv[0]);
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  if ((mode != "headless" && mode != "window") || runs < 1) return Usage(argv[0]);
  const std::vector<std::string> programs(argv + 3, argv + argc);

  Display* display = nullptr;
  std::optional<WindowReader> reader;
  if (mode == "window") {
    display = XOpenDisplay(nullptr);
    if (display == nullptr || !XShmQueryExtension(display)) {
      std::fprintf(stderr, "%s: no X display with MIT-SHM (set DISPLAY)\n", argv[0]);
      return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    reader.emplace(display);
  }

  std::vector<std::vector<Run>> results(programs.size());
  for (int r = 0; r < runs; ++r) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const auto run =
          display != nullptr ? RunWindow(display, *reader, programs[p]) : RunHeadless(programs[p]);
      if (!run) return 1;
      results[p].push_back(*run);
    }
  }
  reader.reset();
  if (display != nullptr) XCloseDisplay(display);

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
    medians.push_back(Median(ms));
    std::printf("%7.2fms %7.2fms %7.2fms %10.2f MB %10.2f MB  %s\n", medians.back(),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                Median(mb), *std::max_element(mb.begin(), mb.end()), programs[p].c_str());
  }
  for (std::size_t p = 1; p < programs.size(); ++p) {
    std::printf("ratio of medians %s / %s: %.2f\n", programs[0].c_str(), programs[p].c_str(),
                medians[0] / medians[p]);
  }
  return 0;
}
