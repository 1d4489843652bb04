// ResetPlatform: a fresh platform for the next test.
#include "handheld/platform_reset.h"

#include "base/ui_state.h"
#include "window/input_queue.h"
#include "window/painting.h"
#include "window/window_state.h"

namespace handheld {

// Windows are destroyed as DestroyWindow does it (their procedures hear WM_DESTROY); whatever
// they post meanwhile goes with the old state. A window that will not go (one that makes
// windows as fast as they are destroyed) is dropped with it.
void ResetPlatform() {
  auto& m = wm::Manager();
  for (int guard = 0; guard < 64 && !m.topLevel.empty(); ++guard) {
    const std::vector<HWND> windows = m.topLevel;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) DestroyWindow(*it);
  }
  ClearInput();
  wm::ClearScreen();
  ReplaceUiState();
}

}  // namespace handheld
