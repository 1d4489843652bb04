// input_storm WINDOW-ID X Y PRESSES RATE: a flood of real input through the X server (XTest):
// the pointer to window pixel (X, Y), then PRESSES presses and releases of the left button,
// RATE of them a second.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y PRESSES RATE\n", argv[0]);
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
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const long presses = std::atol(argv[4]);
  const double rate = std::atof(argv[5]);
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), std::atoi(argv[2]),
                        std::atoi(argv[3]), &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < presses; ++i) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    if (i % 32 == 31) {
      XFlush(display);
      std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) / rate));
    }
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
