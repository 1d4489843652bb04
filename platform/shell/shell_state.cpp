// Placeholder until the shell part of the layer lands.
#include "handheld/headless_screen.h"
#include "shell/shell_hooks.h"

namespace handheld {

void UpdateNavigationBar() {}
void ResetShellState() {}
bool InputPanelIsUp() { return false; }
HWND MenuBarWindow() { return nullptr; }

}  // namespace handheld
