// ResetPlatform: a fresh platform for the next test.
#include "handheld/platform_reset.h"

#include "shell/shell_hooks.h"
#include "window/input_queue.h"
#include "window/message_queue.h"
#include "window/painting.h"
#include "window/window_events.h"
#include "window/window_state.h"

namespace handheld {

// Windows are destroyed as DestroyWindow does it (their procedures hear WM_DESTROY); whatever
// they post meanwhile is dropped with the rest of the queue.
void ResetPlatform() {
  auto& m = wm::Manager();
  for (int guard = 0; guard < 64 && !m.topLevel.empty(); ++guard) {
    const std::vector<HWND> windows = m.topLevel;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) DestroyWindow(*it);
  }
  m.windows.clear();
  m.topLevel.clear();
  m.focus = nullptr;
  m.capture = nullptr;
  wm::ForgetRegisteredClasses();
  for (const auto& c : m.classes) c->liveWindows = 0;
  wm::ResetMessageQueue();
  wm::ResetInputRouting();
  ClearInput();
  wm::ResetPainting();
  wm::ResetTitleEvents();
  ResetShellState();
}

}  // namespace handheld
