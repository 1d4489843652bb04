// The shell's part of a platform reset: the windows are already gone or about to go, so each
// piece drops its handles and state.
#include "shell/shell_hooks.h"
#include "shell/shell_windows.h"

namespace handheld {

void ResetShellState() {
  ForgetMenuPopup();
  ForgetMenuBar();
  ForgetInputPanel();
  ForgetNavigationBar();
  ForgetDialogs();
}

}  // namespace handheld
