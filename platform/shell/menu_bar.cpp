// SHCreateMenuBar: the bar along the bottom of the screen, one text button per entry of the
// menu-bar definition, and the input-panel button at its right end.
#include "shell/menu_bar.h"

#include <string>

#include "aygshell.h"
#include "base/ui_state.h"
#include "handheld/screen.h"
#include "resources/resource_ids.h"
#include "shell/dialog_manager.h"
#include "shell/shell_windows.h"
#include "win_gdi.h"
#include "win_resources.h"
#include "window/dc_scopes.h"
#include "window/keyboard_owner.h"

namespace handheld {
namespace {

// Builds a menu bar from a program's resources into one shared MenuBarState, which painting,
// stylus presses and menu keys all read afterwards. A press or key is matched to a slot, which
// either opens its popup or posts its command to the bar's owner. The shared state has to be in
// place before the window is created, and it is reset when that window is destroyed. After a popup
// closes, the bar may hold the stylus capture until the release, so that one tap does not act
// twice.
constexpr int kButtonPadding = 8;
constexpr int kSipButtonWidth = 32;
constexpr WORD kNoPopup = 0xFFFF;

// LoadStringW cuts a long string to fit the buffer, so a result that fills it may be incomplete
// and is read again into twice the space. With 64 units, a length up to 62 is accepted, while 63
// leads to a retry with 128. An id with no string gives length 0 and so an empty caption.
std::u16string LoadShellString(HINSTANCE instance, UINT id) {
  std::u16string text(64, u'\0');
  for (;;) {
    const int length = LoadStringW(instance, id, text.data(), static_cast<int>(text.size()));
    if (length < static_cast<int>(text.size()) - 1) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

// Fills `bar` with popups and laid-out buttons. A missing or unreadable definition fails the call,
// but a missing menu only leaves the popup list empty, which is enough for a bar whose buttons all
// send commands. `bar` may be partly filled on failure, so the caller passes a state that is not
// yet in use.
bool ReadBar(const SHMENUBARINFO& info, MenuBarState* bar) {
  const auto definitionBytes =
      FindResourceBytes(info.hInstRes, kRcDataResource, static_cast<WORD>(info.nToolBarId));
  if (!definitionBytes) return false;
  const auto definition = ReadMenuBarDefinition(*definitionBytes);
  if (!definition) return false;
  std::vector<MenuItem> menu;
  if (const auto menuBytes = FindResourceBytes(info.hInstRes, kMenuResource, definition->menuId)) {
    if (auto items = ReadMenu(*menuBytes)) menu = std::move(*items);
  }
  // Only popup entries are kept, so a button's popupIndex counts popups, not menu entries: in a
  // menu of command, popup, popup, index 1 is the third entry.
  for (MenuItem& item : menu) {
    if (item.flags & MF_POPUP) bar->popups.push_back(std::move(item.children));
  }
  HFONT font = ShellFont(ShellFontRole::Menu);
  int left = 0;
  for (const MenuBarButton& button : definition->buttons) {
    MenuBarSlot slot;
    slot.caption = LoadShellString(info.hInstRes, button.stringId);
    slot.command = button.command;
    if (button.popupIndex != kNoPopup) {
      // Checked here because the index is later used to pick from the popup list; without a menu,
      // any button that names a popup fails the bar.
      if (button.popupIndex >= bar->popups.size()) return false;
      slot.popup = button.popupIndex;
    }
    // Buttons sit edge to edge from the left: a caption 30 pixels wide takes 30 + 2 * 8 = 46, so
    // the next button starts at 46. PtInRect leaves out the right edge, so a shared boundary
    // belongs to one button only.
    const int width = TextWidth(font, slot.caption) + 2 * kButtonPadding;
    slot.rect = RECT{left, 0, left + width, kMenuBarRect.bottom - kMenuBarRect.top};
    left += width;
    bar->buttons.push_back(std::move(slot));
  }
  return true;
}

int ButtonAt(const MenuBarState& bar, POINT client) {
  for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
    if (PtInRect(&bar.buttons[i].rect, client)) return static_cast<int>(i);
  }
  return -1;
}

// A small keyboard: its outline and three rows of keys.
void DrawKeyboardGlyph(HDC hdc, const RECT& button) {
  const int cx = (button.left + button.right) / 2;
  const int cy = (button.top + button.bottom) / 2;
  RECT outline{cx - 10, cy - 6, cx + 10, cy + 7};
  FrameRect(hdc, &outline, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  for (int row = 0; row < 2; ++row) {
    // Gives five keys two pixels wide with one-pixel gaps, at offsets -8, -5, -2, 1 and 4 from the
    // centre.
    for (int x = cx - 8; x <= cx + 6; x += 3) {
      RECT key{x, cy - 4 + 3 * row, x + 2, cy - 2 + 3 * row};
      FillSolid(hdc, key, RGB(0, 0, 0));
    }
  }
  RECT space{cx - 5, cy + 3, cx + 5, cy + 5};
  FillSolid(hdc, space, RGB(0, 0, 0));
}

void PaintBar(HWND hwnd) {
  const MenuBarState& bar = MenuBar();
  const PaintScope paint(hwnd);
  HDC hdc = paint.dc();
  RECT client;
  GetClientRect(hwnd, &client);
  FillSolid(hdc, client, bar.background);
  RECT edge{client.left, client.top, client.right, client.top + 1};
  FillSolid(hdc, edge, GetSysColor(COLOR_BTNSHADOW));
  HFONT font = ShellFont(ShellFontRole::Menu);
  for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
    const MenuBarSlot& slot = bar.buttons[i];
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    if (static_cast<int>(i) == bar.openButton) {
      // Starts one pixel down so that the highlight leaves the bar's top edge line visible.
      RECT face{slot.rect.left, slot.rect.top + 1, slot.rect.right, slot.rect.bottom};
      FillSolid(hdc, face, GetSysColor(COLOR_HIGHLIGHT));
      text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    DrawLabel(hdc, font, text, slot.caption, slot.rect, DT_CENTER);
  }
  if (bar.hasSipButton) DrawKeyboardGlyph(hdc, bar.sipButton);
}

void PressBar(HWND hwnd, POINT client) {
  MenuBarState& bar = MenuBar();
  // A press while the release is still awaited means that release never reached the bar, so the
  // hold ends here. A point outside the bar came only through the capture and is dropped; one
  // inside goes on as an ordinary press.
  if (bar.swallowRelease) {
    bar.swallowRelease = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    RECT rect;
    GetClientRect(hwnd, &rect);
    if (!PtInRect(&rect, client)) return;
  }
  // While a modal box has disabled the bar's owner, the bar's commands wait too.
  if (bar.owner != nullptr && !IsWindowEnabled(TopLevelOf(bar.owner))) return;
  // Tested before the captions, so the input-panel button wins where a long row of captions runs
  // under it.
  if (bar.hasSipButton && PtInRect(&bar.sipButton, client)) {
    SHSipPreference(bar.owner, InputPanelIsUp() ? SIP_DOWN : SIP_UP);
    return;
  }
  const int button = ButtonAt(bar, client);
  if (button < 0) return;
  if (bar.buttons[button].popup >= 0) {
    OpenMenuPopup(button);
  } else {
    // Posted rather than sent, so the owner handles the command after this press has returned.
    PostMessageW(bar.owner, WM_COMMAND, MAKEWPARAM(bar.buttons[button].command, 0), 0);
  }
}

void ReleaseBar(HWND hwnd) {
  MenuBarState& bar = MenuBar();
  if (!bar.swallowRelease) return;
  bar.swallowRelease = false;
  if (GetCapture() == hwnd) ReleaseCapture();
}

LRESULT MenuBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      PaintBar(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      PressBar(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      ReleaseBar(hwnd);
      return 0;
    case WM_DESTROY:
      // Replacing a bar also comes through here, while the shared state still describes the old
      // window. The popup is closed before the reset because it works from that state.
      if (hwnd == MenuBar().window) {
        CloseMenuPopup();
        MenuBar() = MenuBarState{};
      }
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// The menu keys of the bar's owner: Alt alone or F10 opens the first popup (and closes an open
// one), Alt with a letter the popup of the button whose caption begins with it.
bool MenuBarKey(HWND topLevel, UINT key) {
  MenuBarState& bar = MenuBar();
  if (bar.window == nullptr || !IsWindow(bar.window) || bar.owner == nullptr) return false;
  if (TopLevelOf(bar.owner) != topLevel || !IsWindowEnabled(topLevel)) return false;
  if (key == VK_MENU || key == VK_F10) {
    if (MenuPopupIsOpen()) {
      CloseMenuPopup();
    } else {
      for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
        if (bar.buttons[i].popup < 0) continue;
        OpenMenuPopupFromKeyboard(static_cast<int>(i));
        break;
      }
    }
    // Taken even when no button has a popup to open.
    return true;
  }
  for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
    const std::u16string& caption = bar.buttons[i].caption;
    if (caption.empty() || bar.buttons[i].popup < 0) continue;
    // Letter key codes equal the capital letters, so 'f' (0x66) becomes 0x46 to match the F key.
    // Only a to z are folded, and the first matching button wins when captions share a letter.
    const char16_t first = caption[0] >= u'a' && caption[0] <= u'z' ? caption[0] - 32 : caption[0];
    if (first != key) continue;
    OpenMenuPopupFromKeyboard(static_cast<int>(i));
    return true;
  }
  return false;
}

}  // namespace

MenuBarState& MenuBar() {
  return Ui().Get<MenuBarState>();
}

void MenuBarPressAfterPopup(POINT screen, int closedButton) {
  MenuBarState& bar = MenuBar();
  if (bar.window == nullptr) return;
  POINT client = screen;
  ScreenToClient(bar.window, &client);
  RECT rect;
  GetClientRect(bar.window, &rect);
  const int button = PtInRect(&rect, client) ? ButtonAt(bar, client) : -1;
  if (button >= 0 && button != closedButton && bar.buttons[button].popup >= 0) {
    OpenMenuPopup(button);
    return;
  }
  // This also covers the button whose popup just closed, so tapping it again closes the popup
  // without reopening it. The capture brings the release to the bar even if the stylus lifts
  // elsewhere, and ReleaseBar then ends the hold.
  bar.swallowRelease = true;
  SetCapture(bar.window);
}

HWND MenuBarWindow() {
  HWND window = MenuBar().window;
  return IsWindow(window) ? window : nullptr;
}

}  // namespace handheld

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  using namespace handheld;
  if (info == nullptr) return FALSE;
  // Built apart from the shared state, so a definition that cannot be read leaves the present bar
  // untouched.
  MenuBarState next;
  next.owner = info->hwndParent;
  next.background = (info->dwFlags & SHCMBF_COLORBK) ? info->clrBk : GetSysColor(COLOR_BTNFACE);
  // An empty bar reads no resources and has no captions, but can still show the input-panel
  // button.
  if (!(info->dwFlags & SHCMBF_EMPTYBAR) && !ReadBar(*info, &next)) return FALSE;
  next.hasSipButton = !(info->dwFlags & SHCMBF_HIDESIPBUTTON);
  const int width = kMenuBarRect.right - kMenuBarRect.left;
  const int height = kMenuBarRect.bottom - kMenuBarRect.top;
  next.sipButton = RECT{width - kSipButtonWidth, 0, width, height};

  // The layer keeps one bar: a new one replaces the old.
  if (HWND old = MenuBarWindow()) DestroyWindow(old);
  // Must follow the destruction of the old window, whose WM_DESTROY clears the shared state, and
  // come before creation, since the new window can receive messages before CreateWindowExW
  // returns.
  MenuBar() = std::move(next);
  const DWORD style = WS_POPUP | ((info->dwFlags & SHCMBF_HIDDEN) ? 0 : WS_VISIBLE);
  HWND window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                      ShellClass(u"HandheldMenuBar", MenuBarWndProc), u"", style, kMenuBarRect.left,
                      kMenuBarRect.top, width, height, info->hwndParent, nullptr, nullptr, nullptr);
  if (window == nullptr) {
    // The window field is still null at this point, so WM_DESTROY would not match it and the state
    // is cleared by hand.
    MenuBar() = MenuBarState{};
    return FALSE;
  }
  MenuBar().window = window;
  info->hwndMB = window;
  // The handler can stay set after the bar is gone, because MenuBarKey declines keys when there is
  // no live bar window.
  SetMenuKeyHandler(&MenuBarKey);
  return TRUE;
}
