// The navigation bar along the top of the screen.
#pragma once

namespace handheld {

// Shows the bar with the first window of a program and keeps its title (and the presented
// frames' title) that of the active window. The shell's title listener.
void UpdateNavigationBar();

}  // namespace handheld
