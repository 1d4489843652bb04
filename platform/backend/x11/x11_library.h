// Xlib, loaded only when a window is shown on X: a headless program never loads it nor the
// libraries it brings (xcb, Xau, Xdmcp, ...).
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <xcb/xcb.h>

#include <string>

namespace handheld {

// The Xlib functions the layer calls.
// clang-format off
#define HANDHELD_X11_FUNCTIONS(X) \
  X(OpenDisplay) X(CloseDisplay) X(InternAtoms) X(CreateWindow) X(DestroyWindow) X(MapWindow) \
  X(SelectInput) X(ChangeProperty) X(DeleteProperty) X(SetWMNormalHints) X(SetClassHint) \
  X(CreateImage) X(PutImage) X(SetForeground) X(FillRectangle) X(Flush) X(EventsQueued) X(NextEvent) X(FilterEvent) \
  X(LookupString) X(KeysymToKeycode) X(RefreshKeyboardMapping) X(SupportsLocale) X(SetLocaleModifiers) X(OpenIM) \
  X(CloseIM) X(CreateIC) X(DestroyIC) X(GetICValues) X(SetICFocus) X(UnsetICFocus) \
  X(GetErrorText) X(SetErrorHandler) X(SetIOErrorHandler)
// clang-format on

struct X11Library {
#define HANDHELD_X11_POINTER(name) decltype(&X##name) name = nullptr;
  HANDHELD_X11_FUNCTIONS(HANDHELD_X11_POINTER)
#undef HANDHELD_X11_POINTER
  decltype(&Xutf8LookupString) utf8LookupString = nullptr;
  // Xlib's hooks for extensions, typed where the protocol's wire structures are known
  // (x11_event_source.cpp): XESetWireToEvent, which gives an event type's converter from its
  // wire form, and _XError, the report of a protocol error through the installed handler.
  void* setWireToEvent = nullptr;
  void* reportError = nullptr;
};

// The XCB side of the connection: who reads its events, and reading them. Xlib reads every
// event the server has sent whenever it touches the connection; XCB reads one buffer at a time.
struct XcbLibrary {
  xcb_connection_t* (*connectionOf)(Display*) = nullptr;  // XGetXCBConnection
  void (*setEventQueueOwner)(Display*, int) = nullptr;    // XSetEventQueueOwner
  decltype(&xcb_poll_for_event) pollForEvent = nullptr;
  decltype(&xcb_poll_for_queued_event) pollForQueuedEvent = nullptr;
  decltype(&xcb_connection_has_error) connectionHasError = nullptr;
};

// The shared-memory images of the MIT-SHM extension, from libXext: pixels the server reads
// from memory shared with it instead of from the connection.
struct XshmLibrary {
  decltype(&XShmQueryExtension) queryExtension = nullptr;
  decltype(&XShmAttach) attach = nullptr;
  decltype(&XShmCreateImage) createImage = nullptr;
  decltype(&XShmPutImage) putImage = nullptr;
};

// Xlib with every function above resolved, loaded at the first call; null when it cannot be
// loaded, with the reason in *error.
const X11Library* LoadX11(std::string* error);
// The library loaded by LoadX11; only once that succeeded.
const X11Library& X();
// libX11-xcb and libxcb with the functions above, loaded at the first call once LoadX11
// succeeded; null when they cannot be loaded (then Xlib reads the events).
const XcbLibrary* LoadXcb();
// libXext with the functions above, loaded at the first call once LoadX11 succeeded; null when
// it cannot be loaded (then every pixel goes through the connection).
const XshmLibrary* LoadXshm();

}  // namespace handheld
