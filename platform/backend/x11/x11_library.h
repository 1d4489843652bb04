// Xlib, loaded only when a window is shown on X: a headless program never loads it nor the
// libraries it brings (xcb, Xau, Xdmcp, ...).
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace handheld {

// The Xlib functions the layer calls.
// clang-format off
#define HANDHELD_X11_FUNCTIONS(X) \
  X(OpenDisplay) X(CloseDisplay) X(InternAtoms) X(CreateWindow) X(DestroyWindow) X(MapWindow) \
  X(SelectInput) X(ChangeProperty) X(DeleteProperty) X(SetWMNormalHints) X(SetClassHint) \
  X(CreateImage) X(PutImage) X(Flush) X(EventsQueued) X(NextEvent) X(FilterEvent) \
  X(LookupString) X(RefreshKeyboardMapping) X(SupportsLocale) X(SetLocaleModifiers) X(OpenIM) \
  X(CloseIM) X(CreateIC) X(DestroyIC) X(GetICValues) X(SetICFocus) X(UnsetICFocus) \
  X(GetErrorText) X(SetErrorHandler) X(SetIOErrorHandler)
// clang-format on

struct X11Library {
#define HANDHELD_X11_POINTER(name) decltype(&X##name) name = nullptr;
  HANDHELD_X11_FUNCTIONS(HANDHELD_X11_POINTER)
#undef HANDHELD_X11_POINTER
  decltype(&Xutf8LookupString) utf8LookupString = nullptr;
};

// Xlib with every function above resolved, loaded at the first call; null when it cannot be
// loaded, with the reason in *error.
const X11Library* LoadX11(std::string* error);
// The library loaded by LoadX11; only once that succeeded.
const X11Library& X();

}  // namespace handheld
