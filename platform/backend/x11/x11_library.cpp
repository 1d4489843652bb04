// Loads Xlib at run time (see x11_library.h).
#include "backend/x11/x11_library.h"

#include <dlfcn.h>

namespace handheld {
namespace {

X11Library g_x11;
XcbLibrary g_xcb;
XshmLibrary g_xshm;

template <typename Function>
bool Resolve(void* library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(dlsym(library, name));
  return *function != nullptr;
}

}  // namespace

const X11Library* LoadX11(std::string* error) {
  static std::string failure = [] {
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return std::string("cannot load Xlib: ") + dlerror();
#define HANDHELD_X11_RESOLVE(name) \
  if (!Resolve(library, "X" #name, &g_x11.name)) return std::string("Xlib lacks X" #name);
    HANDHELD_X11_FUNCTIONS(HANDHELD_X11_RESOLVE)
#undef HANDHELD_X11_RESOLVE
    if (!Resolve(library, "Xutf8LookupString", &g_x11.utf8LookupString)) {
      return std::string("Xlib lacks Xutf8LookupString");
    }
    if (!Resolve(library, "XESetWireToEvent", &g_x11.setWireToEvent) ||
        !Resolve(library, "_XError", &g_x11.reportError)) {
      return std::string("Xlib lacks its extension hooks");
    }
    return std::string();
  }();
  if (!failure.empty()) {
    if (error != nullptr) *error = failure;
    return nullptr;
  }
  return &g_x11;
}

const X11Library& X() {
  return g_x11;
}

const XcbLibrary* LoadXcb() {
  static const bool loaded = [] {
    void* bridge = dlopen("libX11-xcb.so.1", RTLD_NOW);
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW);
    return bridge != nullptr && xcb != nullptr &&
           Resolve(bridge, "XGetXCBConnection", &g_xcb.connectionOf) &&
           Resolve(bridge, "XSetEventQueueOwner", &g_xcb.setEventQueueOwner) &&
           Resolve(xcb, "xcb_poll_for_event", &g_xcb.pollForEvent) &&
           Resolve(xcb, "xcb_poll_for_queued_event", &g_xcb.pollForQueuedEvent) &&
           Resolve(xcb, "xcb_connection_has_error", &g_xcb.connectionHasError);
  }();
  return loaded ? &g_xcb : nullptr;
}

const XshmLibrary* LoadXshm() {
  static const bool loaded = [] {
    void* xext = dlopen("libXext.so.6", RTLD_NOW);
    return xext != nullptr && Resolve(xext, "XShmQueryExtension", &g_xshm.queryExtension) &&
           Resolve(xext, "XShmAttach", &g_xshm.attach) &&
           Resolve(xext, "XShmCreateImage", &g_xshm.createImage) &&
           Resolve(xext, "XShmPutImage", &g_xshm.putImage);
  }();
  return loaded ? &g_xshm : nullptr;
}

}  // namespace handheld
