// RegisterClassW / UnregisterClassW and the system classes "STATIC", "EDIT" and "BUTTON".
#include <algorithm>

#include "controls/control_procs.h"
#include "resources/resource_ids.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

std::shared_ptr<WindowClass> SystemClass(const char16_t* name, ATOM atom, WNDPROC proc) {
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->atom = atom;
  c->proc = proc;
  c->system = true;
  return c;
}

}  // namespace

void InstallSystemClasses(WindowManager& manager) {
  manager.classes.push_back(SystemClass(u"BUTTON", kButtonClassAtom, &ButtonWndProc));
  manager.classes.push_back(SystemClass(u"EDIT", kEditClassAtom, &EditWndProc));
  manager.classes.push_back(SystemClass(u"STATIC", kStaticClassAtom, &StaticWndProc));
}

std::shared_ptr<WindowClass> FindClass(LPCWSTR name) {
  if (name == nullptr) return nullptr;
  for (const auto& c : Manager().classes) {
    if (IS_INTRESOURCE(name) ? c->atom == reinterpret_cast<std::uintptr_t>(name)
                             : SameClassName(c->name, name)) {
      return c;
    }
  }
  return nullptr;
}

}  // namespace handheld::wm

using handheld::wm::Manager;

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (wc == nullptr || wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName) ||
      wc->lpszClassName[0] == 0 || wc->cbWndExtra < 0) {
    return 0;
  }
  if (handheld::wm::FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_shared<handheld::wm::WindowClass>();
  c->name = wc->lpszClassName;
  c->atom = Manager().nextAtom++;
  if (Manager().nextAtom == 0) Manager().nextAtom = 0xC000;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->background = wc->hbrBackground;
  c->windowExtra = wc->cbWndExtra;
  Manager().classes.push_back(c);
  return c->atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE /*instance*/) {
  auto c = handheld::wm::FindClass(className);
  if (!c || c->system || c->liveWindows > 0) return FALSE;
  std::erase(Manager().classes, c);
  return TRUE;
}
