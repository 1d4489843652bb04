// The one window manager of the UI thread and handle lookup.
#include "window/window_state.h"

#include "base/ui_state.h"

namespace handheld::wm {

void InstallSystemClasses(WindowManager& manager);

namespace {

// A fresh window manager knows the system classes and nothing else.
struct WindowManagerModule {
  WindowManagerModule() { InstallSystemClasses(manager); }
  WindowManager manager;
};

}  // namespace

WindowManager& Manager() {
  return Ui().Get<WindowManagerModule>().manager;
}

Window* Find(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& windows = Manager().windows;
  auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == windows.end() ? nullptr : it->second.get();
}

}  // namespace handheld::wm
