// The desktop benchmarks' shared pieces (see window_watch.h).
#include "window_watch.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace bench {

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

pid_t Start(const std::string& program, const std::vector<std::string>& environment) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::perror(program.c_str());
    _exit(127);
  }
  return pid;
}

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

std::optional<long> PeakSinceExec(pid_t pid) {
  std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (status == nullptr) return std::nullopt;
  std::optional<long> peak;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    long kilobytes = 0;
    if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) peak = kilobytes;
  }
  std::fclose(status);
  return peak;
}

namespace {

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;  // windows come and go meanwhile
}

}  // namespace

WindowWatch::WindowWatch(bool everyDrawing)
    : level_(everyDrawing ? XDamageReportRawRectangles : XDamageReportNonEmpty) {
  display_ = XOpenDisplay(nullptr);
  int damageError = 0;
  if (display_ == nullptr || !XShmQueryExtension(display_) ||
      !XDamageQueryExtension(display_, &damageEvent_, &damageError)) {
    std::fprintf(stderr, "no X display with MIT-SHM and XDamage (set DISPLAY)\n");
    std::exit(2);
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

WindowWatch::~WindowWatch() {
  Reset();
  Release();
  XCloseDisplay(display_);
}

void WindowWatch::Reset() {
  for (const auto& [window, damage] : watched_) XDamageDestroy(display_, damage);
  watched_.clear();
  XSync(display_, True);
}

std::optional<Window> WindowWatch::Next(Clock::time_point until) {
  const Window root = DefaultRootWindow(display_);
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        // Watched from its creation, so that no drawing goes unseen.
        const Window window = event.xcreatewindow.window;
        watched_.emplace_back(window, XDamageCreate(display_, window, level_));
        XFlush(display_);
      } else if (event.type == MapNotify && event.xmap.event == root) {
        return event.xmap.window;
      } else if (event.type == DestroyNotify && event.xdestroywindow.event == root) {
        std::erase_if(watched_,
                      [&](const auto& w) { return w.first == event.xdestroywindow.window; });
      } else if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Emptied before the pixels are read, so that drawing after this point reports anew.
        if (level_ == XDamageReportNonEmpty) XDamageSubtract(display_, damage.damage, None, None);
        return damage.drawable;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
  }
}

std::optional<WindowImage> WindowWatch::Read(Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable) return {};
  if (!Fit(a.width, a.height, a.visual, a.depth)) return {};
  if (!XShmGetImage(display_, window, image_, 0, 0, AllPlanes)) return {};
  WindowImage out{a.width, a.height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(a.width) * a.height)};
  for (int y = 0; y < a.height; ++y) {
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * a.width,
                image_->data + static_cast<std::size_t>(y) * image_->bytes_per_line,
                static_cast<std::size_t>(a.width) * 4);
  }
  for (std::uint32_t& p : out.pixels) p &= 0xFFFFFF;
  return out;
}

void WindowWatch::AskToClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

bool WindowWatch::Fit(int width, int height, Visual* visual, int depth) {
  if (image_ != nullptr && image_->width == width && image_->height == height) return true;
  Release();
  if (depth != 24 && depth != 32) return false;  // the pixels are read as 32-bit words
  image_ = XShmCreateImage(display_, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm_,
                           static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image_ == nullptr) return false;
  shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height,
                      IPC_CREAT | 0600);
  shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
  shm_.readOnly = False;
  XShmAttach(display_, &shm_);
  XSync(display_, False);
  shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
  return true;
}

void WindowWatch::Release() {
  if (image_ == nullptr) return;
  XShmDetach(display_, &shm_);
  XSync(display_, False);
  image_->data = nullptr;
  XDestroyImage(image_);
  shmdt(shm_.shmaddr);
  image_ = nullptr;
}

std::optional<FirstFrame> WaitForFrame(WindowWatch& watch, Clock::time_point start,
                                       const WindowImage* settled,
                                       std::chrono::milliseconds quiet) {
  const auto deadline = start + std::chrono::seconds(10);
  std::optional<FirstFrame> last;
  for (;;) {
    const auto until =
        settled != nullptr || !last ? deadline : std::min(deadline, Clock::now() + quiet);
    const auto window = watch.Next(until);
    if (!window) return settled == nullptr ? last : std::nullopt;
    auto image = watch.Read(*window);
    if (!image) continue;
    const double ms = Milliseconds(Clock::now() - start);
    if (settled == nullptr) {
      last = FirstFrame{ms, *window, std::move(*image)};
    } else if (*image == *settled) {
      return FirstFrame{ms, *window, std::move(*image)};
    }
  }
}

std::optional<WindowImage> SettledFrame(WindowWatch& watch, const std::string& program) {
  watch.Reset();
  const auto start = Clock::now();
  const pid_t pid = Start(program);
  const auto frame = WaitForFrame(watch, start, nullptr);
  if (frame) watch.AskToClose(frame->window);
  int status = 0;
  Reap(pid, std::chrono::seconds(5), &status);
  if (!frame) return std::nullopt;
  return frame->image;
}

bool HasXTest(Display* display, const char* self) {
  int event = 0, error = 0, major = 0, minor = 0;
  if (XTestQueryExtension(display, &event, &error, &major, &minor)) return true;
  std::fprintf(stderr, "%s: the display has no XTest\n", self);
  return false;
}

}  // namespace bench
