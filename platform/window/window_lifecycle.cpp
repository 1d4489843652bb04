// CreateWindowExW, DestroyWindow and IsWindow.
#include <algorithm>

#include "handheld/screen.h"
#include "window/message_queue.h"
#include "window/painting.h"
#include "window/window_events.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

// A top-level window with CW_USEDEFAULT takes the work area.
RECT PlaceWindow(bool child, int x, int y, int width, int height) {
  if (child) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
  } else {
    if (x == CW_USEDEFAULT) {
      x = kWorkAreaRect.left;
      y = kWorkAreaRect.top;
    }
    if (width == CW_USEDEFAULT) {
      width = kWorkAreaRect.right - kWorkAreaRect.left;
      height = kWorkAreaRect.bottom - kWorkAreaRect.top;
    }
  }
  return MakeRect(x, y, width, height);
}

HWND TopLevelAncestor(HWND hwnd) {
  Window* w = Find(hwnd);
  while (w != nullptr && w->IsChild() && Find(w->parent) != nullptr) w = Find(w->parent);
  return w == nullptr ? nullptr : w->handle;
}

// The focus and the capture leave a window being destroyed without messages.
void DropFocusAndCapture(HWND hwnd) {
  WindowManager& m = Manager();
  if (m.focus != nullptr && IsDescendantOrSelf(m.focus, hwnd)) m.focus = nullptr;
  if (m.capture != nullptr && IsDescendantOrSelf(m.capture, hwnd)) m.capture = nullptr;
}

}  // namespace
}  // namespace handheld::wm

using handheld::wm::Find;
using handheld::wm::Manager;
using handheld::wm::Window;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  auto windowClass = handheld::wm::FindClass(className);
  if (!windowClass) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  if (child ? Find(parent) == nullptr : (parent != nullptr && Find(parent) == nullptr)) {
    return nullptr;
  }

  auto& m = Manager();
  auto window = std::make_unique<Window>();
  HWND hwnd = reinterpret_cast<HWND>(m.nextHandle);
  m.nextHandle += 4;
  window->handle = hwnd;
  window->windowClass = windowClass;
  window->proc = windowClass->proc;
  window->style = style;
  window->exStyle = exStyle;
  window->rect = handheld::wm::PlaceWindow(child, x, y, width, height);
  if (child) {
    window->parent = parent;
    window->id = static_cast<LONG>(reinterpret_cast<std::intptr_t>(menu));
  } else {
    window->owner = handheld::wm::TopLevelAncestor(parent);
  }
  // A window name that is an integer resource (a bitmap static) is not a text.
  if (windowName != nullptr && !IS_INTRESOURCE(windowName)) window->text = windowName;
  if (!child && !window->text.empty()) handheld::wm::NoteTitleChange();
  window->extra.assign(static_cast<std::size_t>(windowClass->windowExtra), 0);
  m.windows.emplace(reinterpret_cast<std::uintptr_t>(hwnd), std::move(window));
  handheld::wm::NoteLayoutChange();
  ++windowClass->liveWindows;
  if (child) {
    Find(parent)->children.push_back(hwnd);
  } else {
    handheld::wm::InsertTopLevel(hwnd);
  }

  const RECT placed = Find(hwnd)->rect;
  CREATESTRUCTW cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cy = placed.bottom - placed.top;
  cs.cx = placed.right - placed.left;
  cs.y = placed.top;
  cs.x = placed.left;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (Find(hwnd) == nullptr) return nullptr;
  InvalidateRect(hwnd, nullptr, TRUE);
  return hwnd;
}

// Owned windows go first; then the window gets WM_DESTROY, its children are destroyed, and it
// gets WM_NCDESTROY as its last message.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  if (w->destroying) return TRUE;
  w->destroying = true;
  handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
  handheld::wm::DropFocusAndCapture(hwnd);

  std::vector<HWND> owned;
  for (HWND top : Manager().topLevel) {
    const Window* t = Find(top);
    if (t != nullptr && t->owner == hwnd) owned.push_back(top);
  }
  for (HWND o : owned) DestroyWindow(o);

  SendMessageW(hwnd, WM_DESTROY, 0, 0);
  if (Window* still = Find(hwnd)) {
    const std::vector<HWND> children = still->children;
    for (HWND c : children) DestroyWindow(c);
  }
  SendMessageW(hwnd, WM_NCDESTROY, 0, 0);

  w = Find(hwnd);
  if (w == nullptr) return TRUE;
  handheld::wm::DropFocusAndCapture(hwnd);
  handheld::wm::RemoveFromZOrder(hwnd);
  --w->windowClass->liveWindows;
  handheld::wm::PurgeMessagesFor(hwnd);
  Manager().windows.erase(reinterpret_cast<std::uintptr_t>(hwnd));
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  return Find(hwnd) != nullptr;
}
