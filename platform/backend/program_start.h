// What the program's start asks of the backend it is linked with.
#pragma once

#include <functional>
#include <string>

namespace handheld {

// Picks and opens the presenter, runs `winMain` with it installed, and closes it. Returns
// winMain's result, or a failure status (after saying why on standard error) when the presenter
// could not be opened or did not do its job. `argv0` names the program in such messages.
int RunWithPresenter(const char* argv0, const std::function<int()>& winMain);

// What shows the desktop window: "x11" (the layer's own X11 presenter), "sdl/" and SDL's video
// driver ("sdl/wayland", ...), empty when none does (headless, or before it opened).
std::string DesktopVideoDriver();

}  // namespace handheld
