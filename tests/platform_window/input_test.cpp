// Focus, capture, and input routed from the headless screen to windows.
#include "window/window_state.h"
#include "window_fixture.h"

namespace window_test {
namespace {

constexpr WPARAM kLeftButton = 0x0001;

LPARAM At(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The main window fills the work area (client (0, 0) = screen (0, 26)). `upper` was created
// before `lower` and so lies over it; `inner` is a child of `lower`; a topmost popup covers
// the bottom of the screen without ever being the active window.
class InputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    main_ = TopLevel(CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    upper_ = Child(main_, 10, 10, 100, 50);  // screen 10..110 x 36..86
    lower_ = Child(main_, 50, 30, 100, 50);  // screen 50..150 x 56..106
    inner_ = Child(lower_, 60, 10, 30, 20);  // screen 110..140 x 66..86
    popup_ = TopLevel(0, 250, 240, 44, WS_VISIBLE, WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    screen_->RunUntilIdle();
    Log().clear();
  }

  std::vector<Message> TapAt(int x, int y) {
    Log().clear();
    screen_->Tap(x, y);
    screen_->RunUntilIdle();
    return LogOf({WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP});
  }

  static std::vector<Message> TapMessages(HWND hwnd, int x, int y) {
    return {{hwnd, WM_LBUTTONDOWN, kLeftButton, At(x, y)}, {hwnd, WM_LBUTTONUP, 0, At(x, y)}};
  }

  HWND main_, upper_, lower_, inner_, popup_;
};

TEST_F(InputTest, TapGoesToTheTopmostVisibleWindowUnderThePointInClientCoordinates) {
  struct Case {
    int x, y;
    const HWND* target;
    int cx, cy;
  };
  const Case cases[] = {
      {20, 40, &upper_, 10, 4}, {100, 50, &upper_, 90, 14},   {120, 60, &lower_, 70, 4},
      {115, 70, &inner_, 5, 4}, {200, 200, &main_, 200, 174}, {5, 260, &popup_, 5, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(TapAt(c.x, c.y), TapMessages(*c.target, c.cx, c.cy));
  }
  EXPECT_TRUE(TapAt(5, 10).empty());  // the navigation bar area: no window there
}

TEST_F(InputTest, HiddenWindowsAndTheirChildrenAreNotHit) {
  ShowWindow(upper_, SW_HIDE);
  EXPECT_EQ(TapAt(20, 40), TapMessages(main_, 20, 14));
  EXPECT_EQ(TapAt(100, 60), TapMessages(lower_, 50, 4));
  ShowWindow(lower_, SW_HIDE);
  EXPECT_EQ(TapAt(115, 70), TapMessages(main_, 115, 44));
  ShowWindow(popup_, SW_HIDE);
  EXPECT_EQ(TapAt(5, 260), TapMessages(main_, 5, 234));
}

TEST_F(InputTest, DisabledWindowsSwallowTaps) {
  EnableWindow(upper_, FALSE);
  EXPECT_TRUE(TapAt(20, 40).empty());
  EXPECT_EQ(TapAt(120, 60), TapMessages(lower_, 70, 4));
  EnableWindow(lower_, FALSE);
  EXPECT_TRUE(TapAt(115, 70).empty());  // inside a disabled parent
  EnableWindow(upper_, TRUE);
  EXPECT_EQ(TapAt(20, 40), TapMessages(upper_, 10, 4));
}

TEST_F(InputTest, CaptureTakesEveryStylusMessageUntilReleased) {
  screen_->Press(20, 40);
  screen_->RunUntilIdle();
  EXPECT_EQ(SetCapture(upper_), nullptr);
  screen_->Move(200, 10);     // outside the window: negative client coordinates
  screen_->Release(120, 60);  // over another window
  screen_->RunUntilIdle();
  ASSERT_TRUE(ReleaseCapture());
  screen_->Move(20, 40);  // not touching and not captured: nobody hears it
  screen_->RunUntilIdle();
  const std::vector<Message> expected{
      {upper_, WM_LBUTTONDOWN, kLeftButton, At(10, 4)},
      {upper_, WM_MOUSEMOVE, kLeftButton, At(190, -26)},
      {upper_, WM_LBUTTONUP, 0, At(110, 24)},
      {upper_, WM_CAPTURECHANGED, 0, 0},
  };
  EXPECT_EQ(LogOf({WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED}), expected);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, MovesWhileTouchingGoToTheWindowUnderTheStylus) {
  Log().clear();
  screen_->Press(20, 40);
  screen_->Move(120, 60);
  screen_->Release(120, 60);
  screen_->RunUntilIdle();
  const std::vector<Message> expected{
      {upper_, WM_LBUTTONDOWN, kLeftButton, At(10, 4)},
      {lower_, WM_MOUSEMOVE, kLeftButton, At(70, 4)},
      {lower_, WM_LBUTTONUP, 0, At(70, 4)},
  };
  EXPECT_EQ(LogOf({WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}), expected);
}

TEST_F(InputTest, SetCaptureTellsTheWindowThatLosesIt) {
  SetCapture(upper_);
  EXPECT_EQ(SetCapture(lower_), upper_);
  EXPECT_EQ(
      LogOf({WM_CAPTURECHANGED}),
      (std::vector<Message>{{upper_, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(lower_)}}));
  DestroyWindow(lower_);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, FocusMovesBeforeTheOldWindowHearsOfIt) {
  EXPECT_EQ(SetFocus(upper_), nullptr);
  EXPECT_EQ(SetFocus(lower_), upper_);
  EXPECT_EQ(SetFocus(lower_), lower_);  // no change, no messages
  EXPECT_EQ(SetFocus(nullptr), lower_);
  const auto w = [](HWND h) { return reinterpret_cast<WPARAM>(h); };
  const std::vector<Message> expected{
      {upper_, WM_SETFOCUS, 0, 0},
      {upper_, WM_KILLFOCUS, w(lower_), 0},
      {lower_, WM_SETFOCUS, w(upper_), 0},
      {lower_, WM_KILLFOCUS, 0, 0},
  };
  EXPECT_EQ(LogOf({WM_SETFOCUS, WM_KILLFOCUS}), expected);
  EXPECT_EQ(FocusDuringKillFocus(), (std::vector<HWND>{lower_, nullptr}));
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(InputTest, DestroyingTheFocusOrItsAncestorClearsTheFocusQuietly) {
  SetFocus(inner_);
  Log().clear();
  DestroyWindow(lower_);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(LogOf({WM_SETFOCUS, WM_KILLFOCUS}).empty());
}

TEST_F(InputTest, KeysGoToTheFocusOrElseTheActiveWindow) {
  SetFocus(inner_);
  Log().clear();
  screen_->Key(VK_LEFT);
  screen_->Type(u"a");
  screen_->RunUntilIdle();
  const LPARAM packet = ('a' << 16) | 1;
  const std::vector<Message> expected{
      {inner_, WM_KEYDOWN, VK_LEFT, 1},        {inner_, WM_KEYUP, VK_LEFT, 1},
      {inner_, WM_KEYDOWN, VK_PACKET, packet}, {inner_, WM_CHAR, 'a', packet},
      {inner_, WM_KEYUP, VK_PACKET, packet},
  };
  EXPECT_EQ(LogOf({WM_KEYDOWN, WM_KEYUP, WM_CHAR}), expected);

  SetFocus(nullptr);
  Log().clear();
  screen_->Key(VK_RETURN);
  screen_->RunUntilIdle();
  EXPECT_EQ(LogOf({WM_KEYDOWN, WM_KEYUP}), (std::vector<Message>{{main_, WM_KEYDOWN, VK_RETURN, 1},
                                                                 {main_, WM_KEYUP, VK_RETURN, 1}}));
}

TEST_F(InputTest, DisablingTheFocusWindowsAncestorTakesTheFocusAndTheKeys) {
  SetFocus(inner_);
  EnableWindow(main_, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  Log().clear();
  screen_->Type(u"x");
  screen_->RunUntilIdle();
  EXPECT_TRUE(LogOf({WM_KEYDOWN, WM_KEYUP, WM_CHAR}).empty());
}

TEST_F(InputTest, CloseAsksTheMainWindowWhichTheDefaultProcedureDestroys) {
  HWND tool = TopLevel(0, 0, 240, 26, WS_VISIBLE, WS_EX_TOOLWINDOW);
  screen_->Close();
  screen_->RunUntilIdle();
  EXPECT_EQ(LogOf({WM_CLOSE}), (std::vector<Message>{{main_, WM_CLOSE, 0, 0}}));
  EXPECT_FALSE(IsWindow(main_));
  EXPECT_TRUE(IsWindow(tool));
}

// Whether a Tab from the focus goes round the window's end, which lets a page hand the key on:
// only from the last stop forwards and from the first backwards; stops hidden or without
// WS_TABSTOP do not count.
TEST_F(WindowTest, TabStepWrapsOnlyFromTheLastStopOrBackwardsFromTheFirst) {
  const HWND main = TopLevel(CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
  const DWORD stop = WS_VISIBLE | WS_TABSTOP;
  const HWND first = Child(main, 0, 0, 20, 20, stop);
  Child(main, 20, 0, 20, 20, WS_VISIBLE);  // no stop
  const HWND middle = Child(main, 40, 0, 20, 20, stop);
  const HWND last = Child(main, 60, 0, 20, 20, stop);
  Child(main, 80, 0, 20, 20, WS_TABSTOP);  // hidden
  struct Case {
    HWND focus;
    bool backwards;
    bool wraps;
  };
  for (const Case& c :
       {Case{first, false, false}, Case{middle, false, false}, Case{last, false, true},
        Case{first, true, true}, Case{middle, true, false}, Case{last, true, false}}) {
    SetFocus(c.focus);
    EXPECT_EQ(handheld::wm::TabStepWraps(c.focus, c.backwards), c.wraps)
        << (c.focus == first    ? "first"
            : c.focus == middle ? "middle"
                                : "last")
        << (c.backwards ? " backwards" : " forwards");
  }
  // Alone, a stop wraps onto itself both ways.
  ShowWindow(first, SW_HIDE);
  ShowWindow(middle, SW_HIDE);
  SetFocus(last);
  EXPECT_TRUE(handheld::wm::TabStepWraps(last, false));
  EXPECT_TRUE(handheld::wm::TabStepWraps(last, true));
}

}  // namespace
}  // namespace window_test
