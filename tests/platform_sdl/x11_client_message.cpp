// x11_client_message WINDOW-ID close|drop-from-gone-window: sends a window a client message as
// another X client would.
//   close                  WM_DELETE_WINDOW, as a window manager's close button (xdotool's
//                          windowclose destroys the window instead)
//   drop-from-gone-window  an XdndPosition whose source window no longer exists, so that the
//                          window's answer (XdndStatus to the source) meets a BadWindow
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW-ID close|drop-from-gone-window\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  event.xclient.format = 32;
  if (std::strcmp(argv[2], "close") == 0) {
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
  } else if (std::strcmp(argv[2], "drop-from-gone-window") == 0) {
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    event.xclient.message_type = XInternAtom(display, "XdndPosition", False);
    event.xclient.data.l[0] = static_cast<long>(gone);
    event.xclient.data.l[2] = (10 << 16) | 10;  // root x, y
    event.xclient.data.l[3] = CurrentTime;
    event.xclient.data.l[4] = static_cast<long>(XInternAtom(display, "XdndActionCopy", False));
  } else {
    std::fprintf(stderr, "%s: unknown message %s\n", argv[0], argv[2]);
    return 2;
  }
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
