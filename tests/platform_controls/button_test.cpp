// Push buttons: the focus they take, the click on release inside only, the look.
#include <gtest/gtest.h>

#include <optional>

#include "controls_fixture.h"

namespace controls_test {
namespace {

using ButtonTest = ControlsTest;

struct Expected {
  WORD code;
  HWND from;
  HWND focus;
};

void ExpectSequence(const std::vector<Notification>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("notification " + std::to_string(i));
    EXPECT_EQ(got[i].id, 0);
    EXPECT_EQ(got[i].code, want[i].code);
    EXPECT_EQ(got[i].from, want[i].from);
    EXPECT_EQ(got[i].focus, want[i].focus);
  }
}

TEST_F(ButtonTest, TapMovesFocusFromEditThenClicks) {
  HWND edit = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 115, 10, 45, 20);
  HWND button = Create(u"BUTTON", nullptr, WS_VISIBLE, 164, 10, 10, 20);
  Idle();

  Tap(edit, 5, 10);
  Tap(button, 5, 10);

  // The focus has moved before the edit says it lost it, and the click comes last.
  ExpectSequence(
      Notifications(),
      {{EN_SETFOCUS, edit, edit}, {EN_KILLFOCUS, edit, button}, {BN_CLICKED, button, button}});
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(GetCapture(), nullptr);
}

// A press and its stylus path over a 40 x 20 button, with the pressed look after each step.
struct Step {
  enum Kind { Down, Slide, Up } kind;
  int x;
  int y;
  bool pushedAfter;
};

struct PressCase {
  const char* name;
  std::vector<Step> steps;
  bool clicks;
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class ButtonPressTest : public ControlsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, ClicksOnlyWhenReleasedInside) {
  HWND button = Create(u"BUTTON", u"Go", WS_VISIBLE, 20, 40, 40, 20);
  Idle();
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Down:
        Press(button, step.x, step.y);
        EXPECT_EQ(GetCapture(), button);
        break;
      case Step::Slide:
        Move(button, step.x, step.y);
        break;
      case Step::Up:
        Release(button, step.x, step.y);
        EXPECT_EQ(GetCapture(), nullptr);
        break;
    }
    const LRESULT state = SendMessageW(button, BM_GETSTATE, 0, 0);
    EXPECT_EQ((state & BST_PUSHED) != 0, step.pushedAfter) << "after the step to " << step.x;
  }
  std::vector<Expected> want;
  if (GetParam().clicks) want.push_back({BN_CLICKED, button, button});
  ExpectSequence(Notifications(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonPressTest,
    ::testing::Values(
        PressCase{"Tap", {{Step::Down, 20, 10, true}, {Step::Up, 20, 10, false}}, true},
        PressCase{
            "SlideOffAndReleaseOutside",
            {{Step::Down, 20, 10, true}, {Step::Slide, 60, 10, false}, {Step::Up, 60, 10, false}},
            false},
        PressCase{"SlideOffAndBack",
                  {{Step::Down, 20, 10, true},
                   {Step::Slide, 20, -15, false},
                   {Step::Slide, 39, 19, true},
                   {Step::Up, 39, 19, false}},
                  true},
        PressCase{
            "ReleaseJustOutside", {{Step::Down, 0, 0, true}, {Step::Up, 40, 0, false}}, false}));

TEST_F(ButtonTest, StateAndDialogCode) {
  HWND plain = Create(u"BUTTON", u"A", WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 40, 20);
  HWND standard = Create(u"BUTTON", u"B", WS_VISIBLE | BS_DEFPUSHBUTTON, 60, 10, 40, 20);
  EXPECT_EQ(SendMessageW(plain, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
  EXPECT_EQ(SendMessageW(standard, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);

  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  SendMessageW(plain, BM_SETSTATE, TRUE, 0);
  EXPECT_NE(SendMessageW(plain, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  SendMessageW(plain, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  SetFocus(plain);
  EXPECT_NE(SendMessageW(plain, BM_GETSTATE, 0, 0) & BST_FOCUS, 0);
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButton) {
  HWND button = Create(u"BUTTON", u"Go", WS_VISIBLE, 20, 40, 40, 20);
  SetFocus(button);
  screen_->Key(VK_SPACE);
  Idle();
  ExpectSequence(Notifications(), {{BN_CLICKED, button, button}});
}

TEST_F(ButtonTest, HiddenButtonIsNeitherDrawnNorHit) {
  HWND button = Create(u"BUTTON", u"Hidden", 0, 20, 40, 60, 24);
  Idle();
  const auto background = [](std::uint32_t p) { return p == Pixel(kBackground); };
  const auto face = [](std::uint32_t p) { return p == Pixel(GetSysColor(COLOR_BTNFACE)); };
  EXPECT_EQ(Count(button, background), 60 * 24);
  Tap(button, 30, 12);
  EXPECT_TRUE(Notifications().empty());

  ShowWindow(button, SW_SHOW);
  Idle();
  EXPECT_GT(Count(button, face), 0);
  Tap(button, 30, 12);
  EXPECT_EQ(Notifications().size(), 1u);

  ShowWindow(button, SW_HIDE);
  Idle();
  EXPECT_EQ(Count(button, background), 60 * 24);
  Tap(button, 30, 12);
  EXPECT_EQ(Notifications().size(), 1u);
}

// The look: grey face, raised edge (light top-left, dark bottom-right), centred caption in
// the button text colour; pressed, the edge sinks and the caption moves one pixel down-right.
TEST_F(ButtonTest, RaisedFaceAndPressedLook) {
  constexpr int kWidth = 60;
  constexpr int kHeight = 24;
  HWND button = Create(u"BUTTON", u"OK", WS_VISIBLE, 20, 40, kWidth, kHeight);
  Idle();
  Snapshot("button-up");
  const std::uint32_t face = Pixel(GetSysColor(COLOR_BTNFACE));
  const RECT inner{3, 3, kWidth - 3, kHeight - 3};
  const auto caption = [](std::uint32_t p) { return p == Pixel(GetSysColor(COLOR_BTNTEXT)); };
  const auto notFace = [face](std::uint32_t p) { return p != face; };

  EXPECT_EQ(PixelOf(button, 4, kHeight / 2), face);
  const int faceLight = Luminance(face);
  const auto lightest = [&](int a, int b) {
    return std::max(Luminance(PixelOf(button, a, a)), Luminance(PixelOf(button, b, b)));
  };
  const auto darkest = [&](int a, int b) {
    return std::min(Luminance(PixelOf(button, kWidth - 1 - a, kHeight - 1 - a)),
                    Luminance(PixelOf(button, kWidth - 1 - b, kHeight - 1 - b)));
  };
  EXPECT_GT(lightest(0, 1), faceLight);
  EXPECT_LT(darkest(0, 1), faceLight);
  EXPECT_GT(Count(button, caption, &inner), 0);
  const RECT up = Bounds(button, notFace, &inner);
  ASSERT_LT(up.left, up.right);
  EXPECT_NEAR((up.left + up.right) / 2.0, kWidth / 2.0, 2.0);
  EXPECT_NEAR((up.top + up.bottom) / 2.0, kHeight / 2.0, 2.0);

  Press(button, 30, 12);
  Snapshot("button-pressed");
  EXPECT_LT(Luminance(PixelOf(button, 0, 0)), faceLight);
  EXPECT_GT(Luminance(PixelOf(button, kWidth - 1, kHeight - 1)), faceLight);
  const RECT down = Bounds(button, notFace, &inner);
  EXPECT_EQ(down.left, up.left + 1);
  EXPECT_EQ(down.top, up.top + 1);
  Release(button, 30, 12);
}

// The look shows at once: the raised button is on the screen when the parent hears of the
// click, before anything the click changes is painted.
TEST_F(ButtonTest, ReleaseShowsBeforeTheClickIsHeard) {
  HWND button = Create(u"BUTTON", u"OK", WS_VISIBLE, 20, 40, 60, 24);
  Idle();
  const std::uint32_t raised = PixelOf(button, 0, 0);
  Press(button, 30, 12);
  ASSERT_NE(PixelOf(button, 0, 0), raised);
  std::optional<std::uint32_t> shownAtClick;
  OnCommand([&](const Notification& n) {
    if (n.code == BN_CLICKED) shownAtClick = PixelOf(button, 0, 0);
  });
  Release(button, 30, 12);
  ASSERT_TRUE(shownAtClick.has_value());
  EXPECT_EQ(*shownAtClick, raised);
}

TEST_F(ButtonTest, DefaultButtonHasBlackFrame) {
  HWND button = Create(u"BUTTON", u"OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 20, 40, 60, 24);
  Idle();
  for (const POINT p : {POINT{0, 0}, POINT{59, 0}, POINT{0, 23}, POINT{59, 23}, POINT{30, 0}}) {
    EXPECT_EQ(PixelOf(button, p.x, p.y), 0x000000u) << p.x << "," << p.y;
  }
  EXPECT_EQ(PixelOf(button, 4, 12), Pixel(GetSysColor(COLOR_BTNFACE)));
}

}  // namespace
}  // namespace controls_test
