// The input panel: raised and lowered on request, on top of the topmost band when raised, and
// a keypad whose taps type into the focused window without taking the focus.
#include "handheld/screen.h"
#include "shell/shell_windows.h"
#include "tests/platform_shell/shell_fixture.h"

namespace shell_test {
namespace {

using InputPanelTest = ShellTest;

constexpr POINT kPanelPoint{60, 250};

TEST_F(InputPanelTest, RisesAndFallsOnRequest) {
  EXPECT_FALSE(handheld::InputPanelIsUp());
  EXPECT_TRUE(SHSipPreference(owner_, SIP_DOWN)) << "down when down: no change";
  EXPECT_FALSE(handheld::InputPanelIsUp());

  SHSipPreference(owner_, SIP_UP);
  Settle();
  EXPECT_TRUE(handheld::InputPanelIsUp());
  HWND panel = WindowFromPoint(kPanelPoint);
  ASSERT_NE(panel, owner_);
  RECT r;
  GetWindowRect(panel, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 214);
  EXPECT_EQ(r.right, 240);
  EXPECT_EQ(r.bottom, 294);
  EXPECT_EQ(GetActiveWindow(), owner_) << "the panel never becomes the active window";

  SHSipPreference(owner_, SIP_UP);
  EXPECT_TRUE(handheld::InputPanelIsUp());
  EXPECT_EQ(WindowFromPoint(kPanelPoint), panel) << "up when up: no change";

  SHSipPreference(owner_, SIP_DOWN);
  Settle();
  EXPECT_FALSE(handheld::InputPanelIsUp());
  EXPECT_EQ(WindowFromPoint(kPanelPoint), owner_);
  EXPECT_EQ(Pixel(kPanelPoint.x, kPanelPoint.y), handheld::ToPixel(kOwnerColor));
}

TEST_F(InputPanelTest, RaisingPutsItOnTopOfTheTopmostBand) {
  SHSipPreference(owner_, SIP_UP);
  HWND panel = WindowFromPoint(kPanelPoint);
  SHSipPreference(owner_, SIP_DOWN);
  Settle();
  HWND other = CreateWindowExW(WS_EX_TOPMOST, u"STATIC", u"", WS_POPUP | WS_VISIBLE, 0, 200, 240,
                               60, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(WindowFromPoint(kPanelPoint), other);
  SHSipPreference(owner_, SIP_UP);
  EXPECT_EQ(WindowFromPoint(kPanelPoint), panel);
}

// A request to lower it is acted on once the program has handled what it was doing, so that
// focus going from one text box to the next (down, then up) leaves the panel standing.
TEST_F(InputPanelTest, LowersAfterTheCurrentMessageUnlessAskedUpAgain) {
  SHSipPreference(owner_, SIP_UP);
  Settle();
  HWND panel = WindowFromPoint(kPanelPoint);

  SHSipPreference(owner_, SIP_DOWN);
  EXPECT_TRUE(handheld::InputPanelIsUp()) << "not yet";
  SHSipPreference(owner_, SIP_UP);
  Settle();
  EXPECT_TRUE(handheld::InputPanelIsUp());
  EXPECT_EQ(WindowFromPoint(kPanelPoint), panel);

  SHSipPreference(owner_, SIP_DOWN);
  SHSipPreference(owner_, SIP_UNCHANGED);
  Settle();
  EXPECT_TRUE(handheld::InputPanelIsUp()) << "a pending lowering is called off";

  SHSipPreference(owner_, SIP_DOWN);
  SHSipPreference(owner_, SIP_DOWN);
  Settle();
  EXPECT_FALSE(handheld::InputPanelIsUp());

  SHSipPreference(owner_, SIP_UP);
  Settle();
  SHSipPreference(owner_, SIP_FORCEDOWN);
  EXPECT_FALSE(handheld::InputPanelIsUp()) << "forced down at once";
  EXPECT_EQ(WindowFromPoint(kPanelPoint), owner_);
}

// Screen points of the keys: digits in a calculator block on the left, marks on the right.
struct KeyCase {
  POINT at;
  std::u16string typed;  // the edit's text after the tap
};

TEST_F(InputPanelTest, KeypadTypesIntoTheFocusedEditWithoutTakingTheFocus) {
  HWND edit = FocusedEdit();
  SHSipPreference(owner_, SIP_UP);
  Settle();
  // Rows of 20 pixels from y 214, keys of 40: 7 8 9 : ' back | 4 5 6 " h Tab | 1 2 3 space
  // (two wide) undo | 0 (two wide) . Enter (three wide).
  const KeyCase keys[] = {
      {{20, 264}, u"1"},           {{100, 224}, u"19"},
      {{100, 284}, u"19."},        {{60, 244}, u"19.5"},
      {{40, 284}, u"19.50"},       {{140, 224}, u"19.50:"},
      {{180, 224}, u"19.50:'"},    {{140, 244}, u"19.50:'\""},
      {{180, 244}, u"19.50:'\"h"}, {{150, 264}, u"19.50:'\"h "},
      {{220, 224}, u"19.50:'\"h"},
  };
  for (const KeyCase& key : keys) {
    SCOPED_TRACE(testing::Message() << key.at.x << ", " << key.at.y);
    Tap(key.at.x, key.at.y);
    std::u16string text(64, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), 64)));
    EXPECT_EQ(text, key.typed);
    EXPECT_EQ(GetFocus(), edit);
  }
  EXPECT_TRUE(handheld::InputPanelIsUp());
}

TEST_F(InputPanelTest, KeyWithNothingFocusedTypesNowhere) {
  SHSipPreference(owner_, SIP_UP);
  Settle();
  Tap(20, 264);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(handheld::InputPanelIsUp());
}

}  // namespace
}  // namespace shell_test
