// InstallShell: the shell's parts that follow the window manager start listening to it.
#include "handheld/shell.h"
#include "shell/navigation_bar.h"
#include "window/window_events.h"

namespace handheld {

void InstallShell() {
  ListenForTitleChanges(&UpdateNavigationBar);
}

}  // namespace handheld
