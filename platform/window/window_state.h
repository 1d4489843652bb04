// The window manager's state: classes, windows by handle, the z-order of top-level windows,
// focus and capture. Everything here belongs to the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/rectangles.h"
#include "win_user.h"

namespace handheld::wm {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HBRUSH background = nullptr;
  int windowExtra = 0;
  int liveWindows = 0;
  bool system = false;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};                 // in the parent's client area (child) or on the screen (top-level)
  HWND parent = nullptr;       // children only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // z-order, topmost first: the first-created child lies on top
  std::u16string text;
  LONG id = 0;
  LONG userData = 0;
  std::vector<std::uint8_t> extra;  // the class's cbWndExtra bytes
  bool destroying = false;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool IsTopmost() const { return (exStyle & WS_EX_TOPMOST) != 0; }
};

struct WindowManager {
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::uintptr_t nextHandle = 0x10010;
  // Top-level windows from the bottom up; the topmost band follows the normal band.
  std::vector<HWND> topLevel;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;
  HWND focus = nullptr;
  HWND capture = nullptr;
  // Counts the changes to where windows are and whether they show: made, destroyed, moved,
  // shown or hidden, restyled, put in another place of the z-order.
  std::uint64_t layoutVersion = 0;
};

WindowManager& Manager();
// Null for a null, unknown or destroyed handle.
Window* Find(HWND hwnd);

// Classes (window_class.cpp). Names compare without regard to ASCII case; a name that is an
// integer resource is looked up as an atom.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name);

// Tree and z-order (window_tree.cpp).
bool IsDescendantOrSelf(HWND hwnd, HWND ancestor);
void InsertTopLevel(HWND hwnd);  // on top of its band
void RemoveFromZOrder(HWND hwnd);
// Every shown window from the bottom of the screen up (the normal band, then the topmost band;
// each window before its children, children in reverse creation order), each with its
// VisibleArea, found in one walk of the tree.
struct PaintTarget {
  HWND hwnd;
  RECT visible;
};
std::vector<PaintTarget> PaintTargets();
// Marks a change of the layout (WindowManager::layoutVersion).
void NoteLayoutChange();
// The deepest visible window under a screen point, searching from the top; null over the
// desktop. Enabled state is not considered here.
HWND HitTest(POINT screenPoint);
// The program's main window: the bottom-most visible top-level window that is not a tool
// window.
HWND MainWindow();
// True when the window and all its ancestors are enabled.
bool AcceptsInput(HWND hwnd);

// Geometry (window_geometry.cpp).
POINT ScreenOrigin(const Window& window);
RECT ScreenRect(const Window& window);
// The window and all its ancestors carry WS_VISIBLE.
bool IsShown(HWND hwnd);
// The part of the screen where the window can draw: its rectangle clipped by its ancestors'
// and by the screen. Empty for a hidden window.
RECT VisibleArea(HWND hwnd);

// Keyboard navigation (keyboard_navigation.cpp): the focus moves to the next (or previous)
// tab stop of the top-level window that holds `from`.
void MoveFocusToNextTabStop(HWND from, bool backwards);
// Whether Tab (or Shift+Tab) from the focus would go round to the other end of the window.
bool TabStepWraps(HWND from, bool backwards);

}  // namespace handheld::wm
