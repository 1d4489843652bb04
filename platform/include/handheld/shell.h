// The shell of the layer: the navigation bar, the menu bar, the input panel and the boxes.
#pragma once

namespace handheld {

// Puts the shell in place: from now on the navigation bar follows the active window's title.
// A program's start calls it once, before WinMain; calling it again changes nothing. It holds
// for the whole process, across ResetPlatform.
void InstallShell();

}  // namespace handheld
