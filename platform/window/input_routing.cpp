// Raw input becomes mouse and key messages: the stylus goes to the capture window or to the
// window under it, keys to the keyboard's owner (an open menu popup), else to the focus window
// (or the active window when nothing has the focus).
#include <bitset>
#include <string_view>

#include "base/ui_state.h"
#include "window/keyboard_owner.h"
#include "window/message_queue.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

constexpr WPARAM kLeftButtonDown = 0x0001;  // MK_LBUTTON

// A finger or a pen that lands this close beside a push button, and closer to it than to any
// other control, presses it.
constexpr int kTouchSlop = 4;

struct InputRouting {
  bool stylusDown = false;
  HWND touchedButton = nullptr;  // the button a touch beside it went to, for the whole stroke
  std::bitset<256> keysDown;     // by virtual key, as the keyboard reported them
  bool altAlone = false;         // Alt is down and no other key has gone down since
  HWND keyboardOwner = nullptr;
};

InputRouting& Routing() {
  return Ui().Get<InputRouting>();
}

LPARAM PackPoint(POINT p) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x)),
                    static_cast<WORD>(static_cast<short>(p.y)));
}

// How far a point lies outside a rectangle; 0 inside.
int Distance(const RECT& r, POINT p) {
  const int dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - r.right + 1 : 0;
  const int dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - r.bottom + 1 : 0;
  return dx > dy ? dx : dy;
}

bool IsPushButton(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr || w->windowClass == nullptr) return false;
  const std::u16string& name = w->windowClass->name;
  constexpr std::u16string_view kButton = u"BUTTON";
  if (name.size() != kButton.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i] >= u'a' && name[i] <= u'z' ? name[i] - 32 : name[i];
    if (c != kButton[i]) return false;
  }
  return true;
}

// The push button that a touch at `screen` means: the control nearest to the point among the
// children of the window it lands in, when that is a button no farther than the slop.
HWND ButtonNear(HWND hit, POINT screen) {
  HWND parent = hit;
  if (const Window* w = Find(hit); w != nullptr && w->IsChild()) parent = w->parent;
  const Window* p = Find(parent);
  if (p == nullptr) return nullptr;
  HWND nearest = nullptr;
  int best = kTouchSlop + 1;
  for (HWND child : p->children) {
    if (!IsShown(child) || !AcceptsInput(child)) continue;
    RECT r;
    GetWindowRect(child, &r);
    const int distance = Distance(r, screen);
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest != nullptr && IsPushButton(nearest) ? nearest : nullptr;
}

void RouteStylus(const InputEvent& event) {
  POINT screen{event.x, event.y};
  InputRouting& routing = Routing();
  bool& stylusDown = routing.stylusDown;
  const bool wasDown = stylusDown;
  if (event.kind == InputEvent::Kind::StylusDown) stylusDown = true;
  if (event.kind == InputEvent::Kind::StylusUp) stylusDown = false;

  const bool touch = event.pointer != InputEvent::Pointer::Mouse;
  if (event.kind == InputEvent::Kind::StylusDown) {
    routing.touchedButton = nullptr;
    if (touch && GetCapture() == nullptr) {
      if (HWND hit = HitTest(screen); hit != nullptr && AcceptsInput(hit)) {
        routing.touchedButton = ButtonNear(hit, screen);
      }
    }
  }
  // Through the stroke, the touched button sees the points beside it as on its edge.
  if (HWND button = routing.touchedButton; button != nullptr && IsWindow(button)) {
    RECT r;
    GetWindowRect(button, &r);
    if (Distance(r, screen) <= kTouchSlop) {
      screen.x = screen.x < r.left ? r.left : screen.x >= r.right ? r.right - 1 : screen.x;
      screen.y = screen.y < r.top ? r.top : screen.y >= r.bottom ? r.bottom - 1 : screen.y;
    }
  }
  if (event.kind == InputEvent::Kind::StylusUp) routing.touchedButton = nullptr;

  HWND target = GetCapture();
  if (target == nullptr) {
    // A stylus that hovers without touching reaches nobody.
    if (event.kind == InputEvent::Kind::StylusMove && !wasDown) return;
    target = HitTest(screen);
    // A disabled window (or one inside a disabled window) swallows the tap.
    if (target == nullptr || !AcceptsInput(target)) return;
  }
  POINT client = screen;
  ScreenToClient(target, &client);
  switch (event.kind) {
    case InputEvent::Kind::StylusDown:
      PostInputMessage(target, WM_LBUTTONDOWN, kLeftButtonDown, PackPoint(client), screen);
      break;
    case InputEvent::Kind::StylusMove:
      PostInputMessage(target, WM_MOUSEMOVE, stylusDown ? kLeftButtonDown : 0, PackPoint(client),
                       screen);
      break;
    default:
      PostInputMessage(target, WM_LBUTTONUP, 0, PackPoint(client), screen);
      break;
  }
}

HWND KeyTarget() {
  if (HWND owner = KeyboardOwner()) return owner;
  HWND target = GetFocus();
  if (target == nullptr) target = GetActiveWindow();
  return (target != nullptr && AcceptsInput(target)) ? target : nullptr;
}

// Keys typed with Alt held, F10 and Alt itself travel as WM_SYSKEYDOWN and WM_SYSKEYUP; the
// release of an Alt pressed alone is the only Alt release that does, so that it can open the
// menu bar.
void RouteKey(const InputEvent& event) {
  InputRouting& routing = Routing();
  auto& keysDown = routing.keysDown;
  if (event.kind != InputEvent::Kind::Character && event.key < keysDown.size()) {
    keysDown[event.key] = event.kind == InputEvent::Kind::KeyDown;
  }
  const bool alt = keysDown[VK_MENU];
  const bool altAlone = routing.altAlone;
  routing.altAlone = event.kind == InputEvent::Kind::KeyDown && event.key == VK_MENU;
  HWND target = KeyTarget();
  if (target == nullptr) return;
  switch (event.kind) {
    case InputEvent::Kind::KeyDown:
      PostInputMessage(target, alt || event.key == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN, event.key,
                       1, POINT{});
      break;
    case InputEvent::Kind::KeyUp: {
      const bool system = event.key == VK_MENU ? altAlone : alt || event.key == VK_F10;
      PostInputMessage(target, system ? WM_SYSKEYUP : WM_KEYUP, event.key, 1, POINT{});
      break;
    }
    default: {
      // With Ctrl or Alt held a key is a command, not text: the keyboard reports it as the key.
      if (alt || keysDown[VK_CONTROL]) return;
      // A typed character travels as a VK_PACKET keystroke; TranslateMessage makes it WM_CHAR.
      const LPARAM packet = static_cast<LPARAM>((static_cast<DWORD>(event.ch) << 16) | 1u);
      PostInputMessage(target, WM_KEYDOWN, VK_PACKET, packet, POINT{});
      PostInputMessage(target, WM_KEYUP, VK_PACKET, packet, POINT{});
      break;
    }
  }
}

}  // namespace

void RouteInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::StylusDown:
    case InputEvent::Kind::StylusMove:
    case InputEvent::Kind::StylusUp:
      RouteStylus(event);
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Character:
      RouteKey(event);
      break;
    case InputEvent::Kind::Close:
      if (HWND main = MainWindow()) PostInputMessage(main, WM_CLOSE, 0, 0, POINT{});
      break;
  }
}

}  // namespace handheld::wm

namespace handheld {

void SetKeyboardOwner(HWND window) {
  wm::Routing().keyboardOwner = window;
}

namespace {
MenuKeyHandler menuKeyHandler = nullptr;
}

void SetMenuKeyHandler(MenuKeyHandler handler) {
  menuKeyHandler = handler;
}

bool HandleMenuKey(HWND window, UINT key) {
  if (menuKeyHandler == nullptr || window == nullptr) return false;
  while (GetParent(window) != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    window = GetParent(window);
  }
  return menuKeyHandler(window, key);
}

HWND KeyboardOwner() {
  const HWND owner = wm::Routing().keyboardOwner;
  return IsWindow(owner) ? owner : nullptr;
}

}  // namespace handheld

SHORT GetKeyState(int virtualKey) {
  const auto& down = handheld::wm::Routing().keysDown;
  const bool isDown = virtualKey >= 0 && static_cast<std::size_t>(virtualKey) < down.size() &&
                      down[static_cast<std::size_t>(virtualKey)];
  return isDown ? static_cast<SHORT>(0x8000) : 0;
}
