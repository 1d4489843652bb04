// The menu bar from the programs' resources: its buttons open their popups right above the
// bar, an item posts its command to the owner, a tap elsewhere only closes the popup.
#include "shell/menu_bar.h"

#include "handheld/screen.h"
#include "shell/shell_windows.h"
#include "tests/platform_shell/shell_fixture.h"
#include "tests/platform_shell/shell_resources.h"

namespace shell_test {
namespace {

constexpr POINT kFile{12, 307};
constexpr POINT kHelp{45, 307};

using MenuBarTest = ShellTest;

struct MenuCase {
  POINT button;
  int itemY;
  WORD command;
};

TEST_F(MenuBarTest, ItemsPostTheirCommandsToTheOwnerWithoutMovingTheFocus) {
  HWND bar = MakeMenuBar();
  ASSERT_EQ(bar, handheld::MenuBarWindow());
  HWND edit = FocusedEdit();
  // Save spans y 254..273 and Exit 274..293; Help holds About alone at 274..293.
  const MenuCase cases[] = {{kFile, 254, 40003}, {kFile, 273, 40003}, {kFile, 274, 40004},
                            {kFile, 293, 40004}, {kHelp, 274, 40005}, {kHelp, 293, 40005}};
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "item at y " << c.itemY << ", command " << c.command);
    const auto before = OwnerMessages(WM_COMMAND).size();
    Tap(c.button.x, c.button.y);
    Tap(c.button.x + 10, c.itemY);
    const auto commands = OwnerMessages(WM_COMMAND);
    ASSERT_EQ(commands.size(), before + 1);
    EXPECT_EQ(commands.back().wParam, MAKEWPARAM(c.command, 0));
    EXPECT_EQ(commands.back().lParam, 0);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(WindowFromPoint(POINT{c.button.x + 10, c.itemY}), owner_) << "the popup closed";
  }
  EXPECT_TRUE(OwnerMessages(WM_LBUTTONDOWN).empty()) << "no tap fell through to the owner";
}

TEST_F(MenuBarTest, PopupOpensRightAboveTheBarFromTheButtonsLeftEdge) {
  MakeMenuBar();
  Tap(kFile.x, kFile.y);
  HWND popup = WindowFromPoint(POINT{kFile.x, 260});
  ASSERT_NE(popup, owner_);
  RECT r;
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 254);
  EXPECT_EQ(r.bottom, handheld::kMenuBarRect.top);
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 253}), owner_);
  EXPECT_EQ(GetActiveWindow(), owner_) << "the popup is no active window";
}

TEST_F(MenuBarTest, TapOutsideClosesThePopupAndIsConsumed) {
  MakeMenuBar();
  Tap(kFile.x, kFile.y);
  ASSERT_NE(WindowFromPoint(POINT{kFile.x, 260}), owner_);
  Tap(120, 100);
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 260}), owner_);
  EXPECT_TRUE(OwnerMessages(WM_COMMAND).empty());
  EXPECT_TRUE(OwnerMessages(WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(OwnerMessages(WM_LBUTTONUP).empty());
  // The stylus is free again: the next tap reaches the owner.
  Tap(120, 100);
  EXPECT_EQ(OwnerMessages(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(MenuBarTest, EscapeClosesThePopupAndDoesNothingElse) {
  MakeMenuBar();
  HWND edit = FocusedEdit();
  SetWindowTextW(edit, u"12");
  const auto commands = OwnerMessages(WM_COMMAND).size();
  Tap(kFile.x, kFile.y);
  ASSERT_NE(WindowFromPoint(POINT{kFile.x, 260}), owner_);
  screen_->Key(VK_ESCAPE);
  Settle();
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 260}), owner_) << "the popup closed";
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(OwnerMessages(WM_COMMAND).size(), commands);
  Tap(120, 100);
  EXPECT_EQ(OwnerMessages(WM_LBUTTONDOWN).size(), 1u) << "the stylus is free again";
  // With no popup open, keys reach the focus again.
  screen_->Type(u"3");
  Settle();
  WCHAR text[8];
  GetWindowTextW(edit, text, 8);
  EXPECT_EQ(std::u16string(text), u"123");
}

// F10 or Alt alone opens the first menu, Alt with a letter the menu of that letter; the arrows
// walk the items and the menus, Enter or an item's letter chooses, Escape closes. No key of
// these types into the focused edit.
TEST_F(MenuBarTest, TheKeyboardOpensWalksAndChoosesTheMenus) {
  MakeMenuBar();
  HWND edit = FocusedEdit();
  SetWindowTextW(edit, u"12");
  const POINT fileItems{kFile.x, 260}, helpItem{kHelp.x, 284};
  auto open = [&](POINT p) { return WindowFromPoint(p) != owner_; };
  auto lastCommand = [&]() {
    const auto commands = OwnerMessages(WM_COMMAND);
    return commands.empty() ? WPARAM{0} : commands.back().wParam;
  };
  auto altWith = [&](UINT key) {
    screen_->KeyDown(VK_MENU);
    if (key != 0) screen_->Key(key);
    screen_->KeyUp(VK_MENU);
    Settle();
  };

  screen_->Key(VK_F10);
  Settle();
  ASSERT_TRUE(open(fileItems));
  screen_->Key(VK_DOWN);
  screen_->Key(VK_RETURN);
  Settle();
  EXPECT_FALSE(open(fileItems));
  EXPECT_EQ(lastCommand(), MAKEWPARAM(40004, 0)) << "Save, then Exit";

  altWith(0);
  ASSERT_TRUE(open(fileItems)) << "Alt pressed and released alone";
  screen_->Key(VK_RIGHT);
  Settle();
  EXPECT_FALSE(open(fileItems));
  ASSERT_TRUE(open(helpItem));
  screen_->Key(VK_RETURN);
  Settle();
  EXPECT_EQ(lastCommand(), MAKEWPARAM(40005, 0));

  altWith('H');
  ASSERT_TRUE(open(helpItem)) << "Alt+H; the release of Alt after it leaves the menu open";
  const auto commands = OwnerMessages(WM_COMMAND).size();
  screen_->Key(VK_ESCAPE);
  Settle();
  EXPECT_FALSE(open(helpItem));
  EXPECT_EQ(OwnerMessages(WM_COMMAND).size(), commands);

  altWith('F');
  ASSERT_TRUE(open(fileItems));
  screen_->Type(u"s");
  Settle();
  EXPECT_FALSE(open(fileItems));
  EXPECT_EQ(lastCommand(), MAKEWPARAM(40003, 0)) << "a letter chooses its item";

  altWith(0);
  altWith(0);
  EXPECT_FALSE(open(fileItems)) << "Alt again closes the menu";
  screen_->Key(VK_F10);
  screen_->Key(VK_UP);
  screen_->Key(VK_F10);
  Settle();
  EXPECT_FALSE(open(fileItems)) << "so does F10";

  EXPECT_EQ(GetFocus(), edit);
  WCHAR text[8];
  GetWindowTextW(edit, text, 8);
  EXPECT_EQ(std::u16string(text), u"12") << "nothing typed into the edit";
  EXPECT_EQ(OwnerMessages(WM_COMMAND).size(), commands + 1);
}

TEST_F(MenuBarTest, SameButtonClosesItsPopupAndTheOtherSwitchesPopups) {
  MakeMenuBar();
  Tap(kFile.x, kFile.y);
  Tap(kFile.x, kFile.y);
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 260}), owner_);
  Tap(kFile.x, kFile.y);
  Tap(kHelp.x, kHelp.y);
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 260}), owner_) << "File's popup closed";
  EXPECT_NE(WindowFromPoint(POINT{kHelp.x, 284}), owner_) << "Help's popup opened";
  EXPECT_TRUE(OwnerMessages(WM_COMMAND).empty());
  Tap(kHelp.x, 284);
  ASSERT_EQ(OwnerMessages(WM_COMMAND).size(), 1u);
  EXPECT_EQ(OwnerMessages(WM_COMMAND)[0].wParam, MAKEWPARAM(40005, 0));
}

TEST_F(MenuBarTest, BarTakesItsColourAndCoversTheBottomOfTheScreen) {
  struct ColourCase {
    DWORD flags;
    COLORREF expected;
  };
  const ColourCase cases[] = {
      {SHCMBF_HIDESIPBUTTON | SHCMBF_COLORBK, RGB(255, 255, 0)},
      {SHCMBF_HIDESIPBUTTON, GetSysColor(COLOR_BTNFACE)},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.flags);
    HWND bar = MakeMenuBar(c.flags, RGB(255, 255, 0));
    RECT r;
    GetWindowRect(bar, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 294);
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.bottom, 320);
    for (POINT p : {POINT{150, 300}, POINT{235, 318}, POINT{100, 310}}) {
      EXPECT_EQ(Pixel(p.x, p.y), handheld::ToPixel(c.expected)) << p.x << ", " << p.y;
    }
  }
}

TEST_F(MenuBarTest, InputPanelButtonTogglesThePanelUnlessHidden) {
  MakeMenuBar(SHCMBF_COLORBK);
  Tap(228, 307);
  EXPECT_TRUE(handheld::InputPanelIsUp());
  Tap(228, 307);
  EXPECT_FALSE(handheld::InputPanelIsUp());

  MakeMenuBar(SHCMBF_COLORBK | SHCMBF_HIDESIPBUTTON);
  Tap(228, 307);
  EXPECT_FALSE(handheld::InputPanelIsUp());
}

TEST_F(MenuBarTest, BarWaitsWhileItsOwnerIsDisabled) {
  MakeMenuBar();
  EnableWindow(owner_, FALSE);
  Tap(kFile.x, kFile.y);
  EXPECT_EQ(WindowFromPoint(POINT{kFile.x, 260}), owner_);
  EnableWindow(owner_, TRUE);
  Tap(kFile.x, kFile.y);
  EXPECT_NE(WindowFromPoint(POINT{kFile.x, 260}), owner_);
}

TEST_F(MenuBarTest, UnreadableDefinitionMakesNoBar) {
  SHMENUBARINFO info{};
  info.cbSize = sizeof info;
  info.hwndParent = owner_;
  info.nToolBarId = kNoMenuBarId;
  info.hInstRes = ShellInstance();
  EXPECT_FALSE(SHCreateMenuBar(&info));
  EXPECT_EQ(info.hwndMB, nullptr);
  EXPECT_EQ(handheld::MenuBarWindow(), nullptr);
  EXPECT_FALSE(SHCreateMenuBar(nullptr));
}

}  // namespace
}  // namespace shell_test
