// The floor of a program of this kind: maps a window and puts a finished frame into it, nothing
// more (no toolkit, no fonts, no input method). The frame is a file of "WIDTH HEIGHT\n" and then
// WIDTH x HEIGHT 32-bit 0x00RRGGBB pixels, named by FLOOR_FRAME (startup_launcher settled
// writes one). Ends when asked to close (WM_DELETE_WINDOW).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main() {
  const char* path = std::getenv("FLOOR_FRAME");
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  int width = 0;
  int height = 0;
  if (file == nullptr || std::fscanf(file, "%d %d", &width, &height) != 2 || width < 1 ||
      height < 1 || std::fgetc(file) != '\n') {
    std::fprintf(stderr, "floor_window: set FLOOR_FRAME to a frame file\n");
    return 2;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (std::fread(pixels.data(), 4, pixels.size(), file) != pixels.size()) return 2;
  std::fclose(file);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, 0, 0);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XSelectInput(display, window, ExposureMask);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(width),
                               static_cast<unsigned>(height), 32, width * 4);
  const GC gc = DefaultGC(display, screen);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0) {
      XPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
      XFlush(display);
    } else if (event.type == ClientMessage &&
               static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
      break;
    }
  }
  image->data = nullptr;  // the pixels belong to the vector
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
