// Parents, owners and children; z-order of top-level windows and of siblings; hit testing and
// the active window.
#include <algorithm>

#include "handheld/screen.h"
#include "window/painting.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

bool IsToolWindow(const Window& w) {
  return (w.exStyle & WS_EX_TOOLWINDOW) != 0;
}

bool CanActivate(const Window& w) {
  return (w.style & WS_VISIBLE) != 0 && !IsToolWindow(w) && (w.exStyle & WS_EX_NOACTIVATE) == 0;
}

bool Covers(const Window& w, POINT p) {
  const RECT r = ScreenRect(w);
  return PtInRect(&r, p) != FALSE;
}

// Children are searched topmost (first-created) first.
HWND DeepestChildAt(const Window& parent, POINT p) {
  for (HWND child : parent.children) {
    const Window* c = Find(child);
    if (c != nullptr && (c->style & WS_VISIBLE) != 0 && Covers(*c, p)) {
      return DeepestChildAt(*c, p);
    }
  }
  return parent.handle;
}

// A window and its shown descendants, each with the part of the screen it can draw on:
// `parentArea` is the parent's, (x, y) the parent's screen origin before clamping.
void AppendTargets(HWND hwnd, const RECT& parentArea, long long x, long long y,
                   std::vector<PaintTarget>& targets) {
  const Window* w = Find(hwnd);
  if (w == nullptr || (w->style & WS_VISIBLE) == 0) return;
  x += w->rect.left;
  y += w->rect.top;
  const RECT screenRect = MakeRect(ClampCoordinate(x), ClampCoordinate(y),
                                   w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
  const RECT area = Intersect(parentArea, screenRect);
  targets.push_back({hwnd, area});
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    AppendTargets(*it, area, x, y, targets);
  }
}

}  // namespace

void NoteLayoutChange() {
  ++Manager().layoutVersion;
}

bool IsDescendantOrSelf(HWND hwnd, HWND ancestor) {
  for (const Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    if (w->handle == ancestor) return true;
  }
  return false;
}

void InsertTopLevel(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  NoteLayoutChange();
  auto& z = Manager().topLevel;
  std::erase(z, hwnd);
  if (w->IsTopmost()) {
    z.push_back(hwnd);
    return;
  }
  auto firstTopmost = std::ranges::find_if(z, [](HWND h) {
    const Window* other = Find(h);
    return other != nullptr && other->IsTopmost();
  });
  z.insert(firstTopmost, hwnd);
}

void RemoveFromZOrder(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  NoteLayoutChange();
  if (Window* parent = Find(w->parent)) {
    std::erase(parent->children, hwnd);
  } else {
    std::erase(Manager().topLevel, hwnd);
  }
}

std::vector<PaintTarget> PaintTargets() {
  std::vector<PaintTarget> targets;
  for (HWND top : Manager().topLevel) AppendTargets(top, kScreenRect, 0, 0, targets);
  return targets;
}

HWND HitTest(POINT p) {
  const auto& z = Manager().topLevel;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    const Window* w = Find(*it);
    if (w != nullptr && (w->style & WS_VISIBLE) != 0 && Covers(*w, p)) {
      return DeepestChildAt(*w, p);
    }
  }
  return nullptr;
}

HWND MainWindow() {
  for (HWND h : Manager().topLevel) {
    const Window* w = Find(h);
    if (w != nullptr && (w->style & WS_VISIBLE) != 0 && !IsToolWindow(*w)) return h;
  }
  return nullptr;
}

bool AcceptsInput(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return false;
  for (; w != nullptr; w = Find(w->parent)) {
    if ((w->style & WS_DISABLED) != 0) return false;
  }
  return true;
}

}  // namespace handheld::wm

using handheld::wm::Find;
using handheld::wm::Manager;
using handheld::wm::Window;

HWND GetParent(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  switch (relation) {
    case GW_OWNER:
      return w->owner;
    case GW_CHILD:
      return w->children.empty() ? nullptr : w->children.front();
    case GW_HWNDNEXT: {
      // The next window below this one among its siblings.
      if (const Window* parent = Find(w->parent)) {
        auto it = std::ranges::find(parent->children, hwnd);
        return (it == parent->children.end() || ++it == parent->children.end()) ? nullptr : *it;
      }
      const auto& z = Manager().topLevel;
      auto it = std::ranges::find(z, hwnd);
      return (it == z.end() || it == z.begin()) ? nullptr : *(it - 1);
    }
    default:
      return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* w = Find(dialog);
  if (w == nullptr) return nullptr;
  for (HWND child : w->children) {
    const Window* c = Find(child);
    if (c != nullptr && c->id == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w == nullptr ? 0 : w->id;
}

BOOL BringWindowToTop(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  if (Window* parent = Find(w->parent)) {
    handheld::wm::NoteLayoutChange();
    std::erase(parent->children, hwnd);
    parent->children.insert(parent->children.begin(), hwnd);
  } else {
    handheld::wm::InsertTopLevel(hwnd);
  }
  handheld::wm::InvalidateScreenArea(handheld::wm::VisibleArea(hwnd));
  return TRUE;
}

HWND GetActiveWindow() {
  const auto& z = Manager().topLevel;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    const Window* w = Find(*it);
    if (w != nullptr && handheld::wm::CanActivate(*w)) return *it;
  }
  return nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr || w->IsChild()) return nullptr;
  HWND previous = GetActiveWindow();
  BringWindowToTop(hwnd);
  return previous;
}

HWND WindowFromPoint(POINT screenPoint) {
  return handheld::wm::HitTest(screenPoint);
}
