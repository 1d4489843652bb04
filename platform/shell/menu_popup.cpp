// The popup of a menu-bar button: its items in menu order, 20 pixels each, right above the
// bar. It holds the stylus while it is open: a tap on an item sends the item's command to the
// bar's owner, a tap anywhere else closes it. It also takes the keyboard: the up and down
// arrows move between the items, left and right to the next menu, Enter (or an item's first
// letter) chooses, Escape, Alt and F10 close it.
#include <algorithm>

#include "aygshell.h"
#include "base/ui_state.h"
#include "handheld/screen.h"
#include "shell/menu_bar.h"
#include "shell/shell_windows.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"
#include "window/keyboard_owner.h"

namespace handheld {
namespace {

// The popup shows a copy of one bar button's items and follows the stylus from press to release.
// OpenMenuPopup sizes and places the window, fills PopupState, marks the button in the bar's state
// and takes the capture. A press inside starts tracking, moves shift the highlight, and the
// release posts the chosen command; a press outside closes the popup and is handed on to the bar.
// CloseMenuPopup undoes both the popup's state and the bar's mark, also when the window is
// destroyed from elsewhere.
constexpr int kItemPadding = 10;

struct PopupState {
  HWND window = nullptr;
  int button = -1;
  std::vector<MenuItem> items;
  int highlighted = -1;
  bool tracking = false;  // the stylus went down inside the popup
};

PopupState& Popup() {
  return Ui().Get<PopupState>();
}

int ItemAt(HWND hwnd, POINT client) {
  RECT rect;
  GetClientRect(hwnd, &rect);
  // The capture delivers points outside the window too, and integer division would round y = -5 to
  // item 0. Inside, with 20-pixel rows, y = 45 gives item 2.
  if (!PtInRect(&rect, client)) return -1;
  const int item = client.y / kMenuItemHeight;
  return item < static_cast<int>(Popup().items.size()) ? item : -1;
}

// Entries with a submenu or with command 0 can be highlighted but not chosen; a release on one
// leaves the popup open.
bool IsCommand(const MenuItem& item) {
  return !(item.flags & MF_POPUP) && item.command != 0;
}

void Highlight(HWND hwnd, int item) {
  // Moves within one row arrive in quick succession; stopping here spares a repaint for each.
  if (Popup().highlighted == item) return;
  Popup().highlighted = item;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void PaintPopup(HWND hwnd) {
  const PopupState& popup = Popup();
  const PaintScope paint(hwnd);
  HDC hdc = paint.dc();
  RECT client;
  GetClientRect(hwnd, &client);
  FillSolid(hdc, client, GetSysColor(COLOR_WINDOW));
  HFONT font = ShellFont(ShellFontRole::Menu);
  for (std::size_t i = 0; i < popup.items.size(); ++i) {
    const int top = static_cast<int>(i) * kMenuItemHeight;
    RECT row{client.left, top, client.right, top + kMenuItemHeight};
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (static_cast<int>(i) == popup.highlighted) {
      FillSolid(hdc, row, GetSysColor(COLOR_HIGHLIGHT));
      text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    row.left += kItemPadding;
    DrawLabel(hdc, font, text, popup.items[i].text, row, DT_LEFT);
  }
  // Drawn last, since a highlighted row spans the full width and would paint over the frame.
  FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
}

void PressPopup(HWND hwnd, POINT client) {
  const int item = ItemAt(hwnd, client);
  RECT rect;
  GetClientRect(hwnd, &rect);
  if (PtInRect(&rect, client)) {
    Popup().tracking = true;
    Highlight(hwnd, item);
    return;
  }
  // The screen point and the button are taken before the close, which destroys the window needed
  // for the conversion and resets the button to -1.
  POINT screen = client;
  ClientToScreen(hwnd, &screen);
  const int button = Popup().button;
  CloseMenuPopup();
  MenuBarPressAfterPopup(screen, button);
}

void Choose(int item) {
  const WORD command = Popup().items[item].command;
  HWND owner = MenuBar().owner;
  CloseMenuPopup();
  PostMessageW(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ReleasePopup(HWND hwnd, POINT client) {
  PopupState& popup = Popup();
  // The release of the tap that opened the popup, or of a press that slid off it.
  if (!popup.tracking) return;
  popup.tracking = false;
  const int item = ItemAt(hwnd, client);
  if (item < 0 || !IsCommand(popup.items[item])) {
    Highlight(hwnd, -1);
    return;
  }
  Choose(item);
}

// The next command item from `from` in direction `step`, wrapping; -1 when there is none.
int NextCommand(int from, int step) {
  const int count = static_cast<int>(Popup().items.size());
  for (int i = 1; i <= count; ++i) {
    const int item = ((from + step * i) % count + count) % count;
    if (IsCommand(Popup().items[item])) return item;
  }
  return -1;
}

// The next bar button with a popup, wrapping.
int NextMenu(int from, int step) {
  const MenuBarState& bar = MenuBar();
  const int count = static_cast<int>(bar.buttons.size());
  for (int i = 1; i <= count; ++i) {
    const int button = ((from + step * i) % count + count) % count;
    if (bar.buttons[button].popup >= 0) return button;
  }
  return from;
}

char16_t Upper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

void KeyInPopup(HWND hwnd, WPARAM key, LPARAM lParam) {
  const PopupState& popup = Popup();
  switch (key) {
    case VK_ESCAPE:
    case VK_F10:
      CloseMenuPopup();
      return;
    case VK_UP:
    case VK_DOWN: {
      const int from = popup.highlighted >= 0 ? popup.highlighted : (key == VK_UP ? 0 : -1);
      const int item = NextCommand(from, key == VK_UP ? -1 : 1);
      if (item >= 0) Highlight(hwnd, item);
      return;
    }
    case VK_LEFT:
    case VK_RIGHT: {
      const int button = NextMenu(popup.button, key == VK_LEFT ? -1 : 1);
      if (button != popup.button) OpenMenuPopupFromKeyboard(button);
      return;
    }
    case VK_RETURN:
      if (popup.highlighted >= 0 && IsCommand(popup.items[popup.highlighted])) {
        Choose(popup.highlighted);
      }
      return;
    default:
      break;
  }
  // A letter chooses the item whose text begins with it.
  const char16_t letter = key == VK_PACKET
                              ? Upper(static_cast<char16_t>(HIWORD(static_cast<DWORD>(lParam))))
                              : static_cast<char16_t>(key);
  if (letter < u'A' || letter > u'Z') return;
  for (std::size_t i = 0; i < popup.items.size(); ++i) {
    const std::u16string& text = popup.items[i].text;
    if (!text.empty() && Upper(text[0]) == letter && IsCommand(popup.items[i])) {
      Choose(static_cast<int>(i));
      return;
    }
  }
}

LRESULT MenuPopupWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (msg) {
    case WM_PAINT:
      PaintPopup(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      PressPopup(hwnd, point);
      return 0;
    case WM_MOUSEMOVE:
      if (Popup().tracking) Highlight(hwnd, ItemAt(hwnd, point));
      return 0;
    case WM_LBUTTONUP:
      ReleasePopup(hwnd, point);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      KeyInPopup(hwnd, wParam, lParam);
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_MENU) CloseMenuPopup();
      return 0;
    case WM_KEYUP:
    case WM_CHAR:
      return 0;  // an open menu takes every key
    case WM_DESTROY:
      if (hwnd == Popup().window) CloseMenuPopup();
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// The widest item plus padding on both sides, but never narrower than the button nor wider than
// the screen.
int PopupWidth(const std::vector<MenuItem>& items, int buttonWidth) {
  HFONT font = ShellFont(ShellFontRole::Menu);
  int width = buttonWidth;
  for (const MenuItem& item : items) {
    width = std::max(width, TextWidth(font, item.text) + 2 * kItemPadding);
  }
  return std::min(width, kScreenWidth);
}

}  // namespace

void OpenMenuPopup(int button) {
  CloseMenuPopup();
  MenuBarState& bar = MenuBar();
  if (bar.window == nullptr || button < 0 || button >= static_cast<int>(bar.buttons.size())) {
    return;
  }
  const MenuBarSlot& slot = bar.buttons[button];
  if (slot.popup < 0 || bar.popups[slot.popup].empty()) return;
  const std::vector<MenuItem>& items = bar.popups[slot.popup];

  const int width = PopupWidth(items, slot.rect.right - slot.rect.left);
  const int height = static_cast<int>(items.size()) * kMenuItemHeight;
  POINT origin{slot.rect.left, 0};
  ClientToScreen(bar.window, &origin);
  const int left = std::min<int>(origin.x, kScreenWidth - width);
  const int top = origin.y - height;

  PopupState& popup = Popup();
  popup = PopupState{};
  popup.button = button;
  popup.items = items;
  HWND window = CreateWindowExW(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, ShellClass(u"HandheldMenuPopup", MenuPopupWndProc), u"",
      WS_POPUP | WS_VISIBLE, left, top, width, height, bar.window, nullptr, nullptr, nullptr);
  if (window == nullptr) {
    popup = PopupState{};
    return;
  }
  popup.window = window;
  bar.openButton = button;
  InvalidateRect(bar.window, nullptr, FALSE);
  SetCapture(window);
  SetKeyboardOwner(window);
}

void OpenMenuPopupFromKeyboard(int button) {
  OpenMenuPopup(button);
  PopupState& popup = Popup();
  if (popup.window == nullptr) return;
  // The stylus is free: a tap anywhere else still closes the popup through the capture.
  popup.highlighted = NextCommand(-1, 1);
  InvalidateRect(popup.window, nullptr, FALSE);
}

bool MenuPopupIsOpen() {
  return Popup().window != nullptr && IsWindow(Popup().window);
}

void CloseMenuPopup() {
  HWND window = Popup().window;
  if (window == nullptr) return;
  Popup() = PopupState{};
  MenuBarState& bar = MenuBar();
  bar.openButton = -1;
  if (bar.window != nullptr) InvalidateRect(bar.window, nullptr, FALSE);
  if (GetCapture() == window) ReleaseCapture();
  if (KeyboardOwner() == window) SetKeyboardOwner(nullptr);
  if (IsWindow(window)) DestroyWindow(window);
}

}  // namespace handheld
