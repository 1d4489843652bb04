// Raw input becomes mouse and key messages: the stylus goes to the capture window or to the
// window under it, keys to the keyboard's owner (an open menu popup), else to the focus window
// (or the active window when nothing has the focus).
#include <bitset>

#include "base/ui_state.h"
#include "window/keyboard_owner.h"
#include "window/message_queue.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

constexpr WPARAM kLeftButtonDown = 0x0001;  // MK_LBUTTON

struct InputRouting {
  bool stylusDown = false;
  std::bitset<256> keysDown;  // by virtual key, as the keyboard reported them
  bool altAlone = false;      // Alt is down and no other key has gone down since
  HWND keyboardOwner = nullptr;
};

InputRouting& Routing() {
  return Ui().Get<InputRouting>();
}

LPARAM PackPoint(POINT p) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x)),
                    static_cast<WORD>(static_cast<short>(p.y)));
}

void RouteStylus(const InputEvent& event) {
  const POINT screen{event.x, event.y};
  bool& stylusDown = Routing().stylusDown;
  const bool wasDown = stylusDown;
  if (event.kind == InputEvent::Kind::StylusDown) stylusDown = true;
  if (event.kind == InputEvent::Kind::StylusUp) stylusDown = false;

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
