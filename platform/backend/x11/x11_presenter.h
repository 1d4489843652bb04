// The desktop-window presenter on plain Xlib: the handheld screen in an X window, the changed
// areas scaled and sent as they are painted, mouse and keyboard as the stylus and the keys.
// The header keeps Xlib to itself.
#pragma once

#include <memory>
#include <string>

#include "window/presenter.h"

namespace handheld {

// Opens the X display named by DISPLAY and a window at `scale`, mapped at the first Present.
// Null when no display answers, with the reason in *error. Installs the layer's X error
// handlers (x11_errors.h) under `program`'s name.
std::unique_ptr<Presenter> OpenX11Window(const std::string& program, int scale, std::string* error);

}  // namespace handheld
