// The desktop-window presenter: the handheld screen in an SDL2 window, mouse and keyboard as
// the stylus and the keys. The header keeps SDL to itself.
#pragma once

#include <memory>
#include <string>

#include "window/presenter.h"

namespace handheld {

// Opens the display and a (still hidden) window at `scale`; the window appears at the first
// Present. Null when no display can be opened (a driver that shows nothing counts as none unless
// the user named it in SDL_VIDEODRIVER), with the reason in *error. `program` names the program
// in the messages the window's connection may print later.
std::unique_ptr<Presenter> OpenDesktopWindow(const std::string& program, int scale,
                                             std::string* error);

// The video driver SDL runs on ("x11", "wayland", ...), empty before OpenDesktopWindow.
std::string SdlVideoDriver();

}  // namespace handheld
