// A flood of real input through the X server (XTest), RATE events a second (0: as fast as the
// server takes them):
//   input_storm clicks WINDOW-ID X Y PRESSES RATE   the pointer to window pixel (X, Y), then
//                                                   PRESSES presses and releases of the left button
//   input_storm keys PRESSES RATE                   PRESSES presses and releases of keys to the
//                                                   focused window: 1 and BackSpace in turn
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

void Usage(const char* self) {
  std::fprintf(stderr, "usage: %s clicks WINDOW-ID X Y PRESSES RATE\n       %s keys PRESSES RATE\n",
               self, self);
}

}  // namespace

int main(int argc, char** argv) {
  const bool clicks = argc == 7 && std::strcmp(argv[1], "clicks") == 0;
  const bool keys = argc == 4 && std::strcmp(argv[1], "keys") == 0;
  if (!clicks && !keys) {
    Usage(argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "%s: no display with XTest\n", argv[0]);
    return 2;
  }
  const long presses = std::atol(argv[clicks ? 5 : 2]);
  const double rate = std::atof(argv[clicks ? 6 : 3]);
  unsigned int keycodes[2] = {XKeysymToKeycode(display, XK_1),
                              XKeysymToKeycode(display, XK_BackSpace)};
  if (clicks) {
    const Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), std::atoi(argv[3]),
                          std::atoi(argv[4]), &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  } else if (keycodes[0] == 0 || keycodes[1] == 0) {
    std::fprintf(stderr, "%s: the keyboard map lacks 1 or BackSpace\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < presses; ++i) {
    if (clicks) {
      XTestFakeButtonEvent(display, 1, True, CurrentTime);
      XTestFakeButtonEvent(display, 1, False, CurrentTime);
    } else {
      XTestFakeKeyEvent(display, keycodes[i % 2], True, CurrentTime);
      XTestFakeKeyEvent(display, keycodes[i % 2], False, CurrentTime);
    }
    if (i % 32 == 31) {
      XFlush(display);
      if (rate > 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) / rate));
      }
    }
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
