// The menu bar and its popups share what the bar was built from.
#pragma once

#include <string>
#include <vector>

#include "resources/resource_formats.h"
#include "win_user.h"

namespace handheld {

struct MenuBarSlot {
  std::u16string caption;
  RECT rect{};  // in the bar's client area
  WORD command = 0;
  int popup = -1;  // index into MenuBarState::popups; -1: the button sends its command
};

struct MenuBarState {
  HWND window = nullptr;
  HWND owner = nullptr;
  COLORREF background = 0;
  bool hasSipButton = false;
  RECT sipButton{};
  std::vector<MenuBarSlot> buttons;
  std::vector<std::vector<MenuItem>> popups;  // the top-level popups of the bar's menu
  int openButton = -1;                        // whose popup is open
  bool swallowRelease = false;                // the bar holds the stylus until it lifts
};
MenuBarState& MenuBar();
// The menu bar's window; null when there is none.
HWND MenuBarWindow();

// Opens the popup of bar button `button` right above the bar; it holds the stylus (capture)
// so that a tap anywhere else reaches it and closes it.
void OpenMenuPopup(int button);
// The same from the keyboard: the popup's first item is highlighted, and the arrow keys,
// Enter and Escape work it.
void OpenMenuPopupFromKeyboard(int button);
void CloseMenuPopup();
bool MenuPopupIsOpen();

// A press at screen point `screen` outside the popup of button `closedButton`, which has just
// closed: a press on another button opens its popup, anything else is swallowed whole.
void MenuBarPressAfterPopup(POINT screen, int closedButton);

}  // namespace handheld
