// bind_keysyms KEYSYM...: gives each named keysym that the keyboard map lacks a spare keycode
// of its own, once, so that xdotool finds it in the map instead of binding and unbinding a
// scratch keycode around each key press (a client may read the map after it was unbound).
// The X server must run with -noreset, or the binding goes when the last client leaves.
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  int minCode = 0;
  int maxCode = 0;
  XDisplayKeycodes(display, &minCode, &maxCode);
  int perCode = 0;
  KeySym* map =
      XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
  auto unused = [&](int code) {
    for (int k = 0; k < perCode; ++k) {
      if (map[(code - minCode) * perCode + k] != NoSymbol) return false;
    }
    return true;
  };
  int code = maxCode;
  for (int i = 1; i < argc; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    if (sym == NoSymbol) {
      std::fprintf(stderr, "%s: no keysym named %s\n", argv[0], argv[i]);
      return 2;
    }
    if (XKeysymToKeycode(display, sym) != 0) continue;
    while (code >= minCode && !unused(code)) --code;
    if (code < minCode) {
      std::fprintf(stderr, "%s: no spare keycode for %s\n", argv[0], argv[i]);
      return 1;
    }
    std::vector<KeySym> syms{sym, sym};  // the same with and without Shift
    XChangeKeyboardMapping(display, code, static_cast<int>(syms.size()), syms.data(), 1);
    --code;
  }
  XFree(map);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
