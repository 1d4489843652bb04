// The one window manager of the UI thread and handle lookup.
#include "window/window_state.h"

namespace handheld::wm {

void InstallSystemClasses(WindowManager& manager);

WindowManager& Manager() {
  static WindowManager manager = [] {
    WindowManager m;
    InstallSystemClasses(m);
    return m;
  }();
  return manager;
}

Window* Find(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& windows = Manager().windows;
  auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == windows.end() ? nullptr : it->second.get();
}

}  // namespace handheld::wm
