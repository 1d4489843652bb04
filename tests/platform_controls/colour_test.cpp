// Which colour question each control asks its parent, that a WM_SETFONT font is on the DC
// before the parent answers, and the system colours when the parent leaves it to default.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls_fixture.h"

namespace controls_test {
namespace {

struct ColourCase {
  const char* name;
  LPCWSTR className;
  DWORD style;
  UINT message;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.name;
}

class ColourQuestionTest : public ControlsTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourQuestionTest, AsksBeforeDrawing) {
  const ColourCase& c = GetParam();
  HWND control = Create(c.className, u"Text", WS_VISIBLE | c.style, 10, 10, 60, 20);
  Idle();
  ASSERT_FALSE(ColourQuestions().empty());
  for (const ColourQuestion& q : ColourQuestions()) {
    EXPECT_EQ(q.control, control);
    EXPECT_EQ(q.message, c.message);
  }
  // Every drawing asks again.
  const std::size_t before = ColourQuestions().size();
  InvalidateRect(control, nullptr, TRUE);
  Idle();
  EXPECT_GT(ColourQuestions().size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ColourQuestionTest,
    ::testing::Values(ColourCase{"Static", u"STATIC", SS_LEFT, WM_CTLCOLORSTATIC},
                      ColourCase{"Edit", u"EDIT", WS_BORDER, WM_CTLCOLOREDIT},
                      ColourCase{"ReadOnlyEdit", u"EDIT", ES_READONLY, WM_CTLCOLORSTATIC},
                      ColourCase{"DisabledEdit", u"EDIT", WS_DISABLED, WM_CTLCOLORSTATIC},
                      ColourCase{"Button", u"BUTTON", BS_PUSHBUTTON, WM_CTLCOLORBTN}));

using ControlFontTest = ControlsTest;

TEST_F(ControlFontTest, ParentFontWinsOverSetFont) {
  LOGFONTW big{};
  big.lfHeight = 24;
  big.lfWeight = FW_BOLD;
  HFONT font = CreateFontIndirectW(&big);
  HWND label = Create(u"STATIC", u"Wide", WS_VISIBLE, 10, 10, 100, 30);
  HWND edit = Create(u"EDIT", u"Wide", WS_VISIBLE, 10, 50, 100, 30);
  for (HWND control : {label, edit}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
  }
  Idle();
  for (HWND control : {label, edit}) {
    const auto asked =
        std::find_if(ColourQuestions().rbegin(), ColourQuestions().rend(),
                     [control](const ColourQuestion& q) { return q.control == control; });
    ASSERT_NE(asked, ColourQuestions().rend());
    EXPECT_EQ(asked->fontBefore, font);
  }
  // Drawn in the hook's 12-pixel font, not the 24-pixel one.
  const RECT ink = Bounds(label, [](std::uint32_t p) { return p != Pixel(kBackground); });
  EXPECT_LE(ink.bottom - ink.top, 12);
  EXPECT_LE(ink.right, HookTextWidth(u"Wide") + 1);
  DestroyWindow(label);
  DestroyWindow(edit);
  DeleteObject(font);
}

LRESULT PlainParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A parent that leaves the colour messages to DefWindowProcW: system colours.
TEST_F(ControlFontTest, DefaultAnswerUsesSystemColours) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = PlainParentProc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = u"PlainParent";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND plain =
      CreateWindowExW(0, u"PlainParent", u"Plain", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  HWND label = CreateWindowExW(0, u"STATIC", u"Label", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, plain,
                               nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, u"EDIT", u"Cell", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 40, 60,
                              20, plain, nullptr, nullptr, nullptr);
  Idle();
  Snapshot("default-colours");
  EXPECT_EQ(PixelOf(label, 58, 18), Pixel(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(PixelOf(edit, 57, 17), Pixel(GetSysColor(COLOR_WINDOW)));
  const auto text = [](std::uint32_t p) { return Near(p, GetSysColor(COLOR_WINDOWTEXT)); };
  EXPECT_GT(Count(label, text), 0);
  const RECT inside{1, 1, 59, 19};
  EXPECT_GT(Count(edit, text, &inside), 0);
}

}  // namespace
}  // namespace controls_test
