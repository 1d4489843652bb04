// Painting: only what was invalidated, bottom-up, clipped to each window, then presented.
#include "window/painting.h"

#include <functional>
#include <utility>

#include "handheld/screen.h"
#include "window_fixture.h"

namespace window_test {
namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kGrey = RGB(90, 90, 90);

std::uint32_t Px(COLORREF c) {
  return handheld::ToPixel(c);
}

class PaintingTest : public WindowTest {
 protected:
  HWND Coloured(HWND w, COLORREF colour) {
    SetWindowLongW(w, GWL_USERDATA, PaintColour(colour));
    return w;
  }
  static std::vector<HWND> PaintedWindows() {
    std::vector<HWND> out;
    for (const auto& p : Paints()) out.push_back(p.hwnd);
    return out;
  }
};

TEST_F(PaintingTest, FirstIdlePaintsWindowsOverTheDesktopAndPresentsTheActiveTitle) {
  HWND main = Coloured(TopLevel(0, 26, 100, 100), kGrey);
  SetWindowTextW(main, u"Tenscore - US");
  screen_->RunUntilIdle();
  EXPECT_EQ(screen_->FramesPresented(), 1);
  EXPECT_EQ(screen_->Title(), u"Tenscore - US");
  EXPECT_EQ(screen_->Pixel(50, 50), Px(kGrey));
  EXPECT_EQ(screen_->Pixel(150, 50), handheld::kDesktopPixel);
  EXPECT_EQ(screen_->Pixel(50, 200), handheld::kDesktopPixel);
  screen_->RunUntilIdle();
  EXPECT_EQ(screen_->FramesPresented(), 1);  // nothing changed, nothing presented
}

TEST_F(PaintingTest, OnlyTheInvalidPartIsRepainted) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND a = Coloured(Child(main, 0, 0, 100, 50), kRed);
  HWND b = Coloured(Child(main, 120, 0, 100, 50), kBlue);
  screen_->RunUntilIdle();
  Paints().clear();

  Coloured(a, kGreen);
  Coloured(b, kGreen);  // not invalidated: keeps its old pixels
  const RECT part{10, 10, 20, 20};
  InvalidateRect(a, &part, TRUE);
  screen_->RunUntilIdle();
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main, a}));
  EXPECT_EQ(screen_->FramesPresented(), 2);
  EXPECT_EQ(screen_->Pixel(10, 36), Px(kGreen));
  EXPECT_EQ(screen_->Pixel(19, 45), Px(kGreen));
  EXPECT_EQ(screen_->Pixel(9, 36), Px(kRed));
  EXPECT_EQ(screen_->Pixel(20, 45), Px(kRed));
  EXPECT_EQ(screen_->Pixel(10, 46), Px(kRed));
  EXPECT_EQ(screen_->Pixel(130, 40), Px(kBlue));
}

TEST_F(PaintingTest, RepeatedInvalidationPaintsOnce) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  screen_->RunUntilIdle();
  Paints().clear();
  for (int i = 0; i < 5; ++i) InvalidateRect(main, nullptr, TRUE);
  screen_->RunUntilIdle();
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main}));
}

TEST_F(PaintingTest, WindowsPaintBottomUpAndTheFirstChildEndsOnTop) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND first = Coloured(Child(main, 0, 0, 100, 100), kRed);
  HWND second = Coloured(Child(main, 50, 50, 100, 100), kBlue);
  HWND popup = Coloured(TopLevel(0, 100, 240, 30, WS_VISIBLE, WS_EX_TOPMOST), kGreen);
  TopLevel(0, 26, 10, 10, 0);  // hidden: never painted
  screen_->RunUntilIdle();
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main, second, first, popup}));
  EXPECT_EQ(LogOf({WM_ERASEBKGND, WM_PAINT}).front().msg, static_cast<UINT>(WM_ERASEBKGND));
  EXPECT_EQ(screen_->Pixel(75, 90), Px(kRed));     // both children: the first is on top
  EXPECT_EQ(screen_->Pixel(120, 160), Px(kBlue));  // the second only
  EXPECT_EQ(screen_->Pixel(75, 110), Px(kGreen));  // the topmost band over everything
}

TEST_F(PaintingTest, HidingAChildRepaintsWhatLiesBelow) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND child = Coloured(Child(main, 0, 0, 100, 50), kRed);
  HWND grandChild = Coloured(Child(child, 10, 10, 10, 10), kBlue);
  screen_->RunUntilIdle();
  Paints().clear();
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  screen_->RunUntilIdle();
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main}));
  EXPECT_EQ(screen_->Pixel(15, 41), Px(kGrey));
  EXPECT_FALSE(IsWindowVisible(grandChild));
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  screen_->RunUntilIdle();
  EXPECT_EQ(screen_->Pixel(15, 41), Px(kBlue));
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnce) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND child = Coloured(Child(main, 0, 0, 100, 50), kRed);
  HWND other = Coloured(Child(main, 120, 0, 100, 50), kBlue);
  screen_->RunUntilIdle();
  InvalidateRect(other, nullptr, TRUE);
  Coloured(child, kGreen);
  InvalidateRect(child, nullptr, TRUE);
  Paints().clear();
  ASSERT_TRUE(UpdateWindow(child));
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main, child}));
  Paints().clear();
  screen_->RunUntilIdle();  // the other window's area is still pending
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main, other}));
  EXPECT_EQ(screen_->Pixel(5, 30), Px(kGreen));
}

// The windows to paint are found again after every change of the layout, also one made without
// repainting; the whole main window is invalidated after each change.
TEST_F(PaintingTest, PaintingFollowsEveryChangeOfTheLayout) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND first = Coloured(Child(main, 0, 0, 100, 50), kRed);
  HWND second = Coloured(Child(main, 50, 0, 100, 50), kBlue);
  screen_->RunUntilIdle();
  ASSERT_EQ(screen_->Pixel(75, 30), Px(kRed));  // the first child lies on top
  struct Case {
    const char* change;
    std::function<void()> apply;
    POINT at;
    COLORREF colour;
  } cases[] = {
      {"the other child brought to the top", [&] { BringWindowToTop(second); }, {75, 30}, kBlue},
      {"moved without repainting",
       [&] { MoveWindow(first, 0, 100, 100, 50, FALSE); },
       {25, 130},
       kRed},
      {"hidden through its style",
       [&] { SetWindowLongW(second, GWL_STYLE, GetWindowLongW(second, GWL_STYLE) & ~WS_VISIBLE); },
       {75, 30},
       kGrey},
      {"made", [&] { Coloured(Child(main, 0, 200, 10, 10), kGreen); }, {5, 231}, kGreen},
  };
  for (const Case& c : cases) {
    c.apply();
    InvalidateRect(main, nullptr, TRUE);
    screen_->RunUntilIdle();
    EXPECT_EQ(screen_->Pixel(c.at.x, c.at.y), Px(c.colour)) << c.change;
  }
}

// A window whose painting hides another: the hidden one is not painted in that pass.
TEST_F(PaintingTest, ALayoutChangedWhilePaintingHoldsForTheWindowsPaintedAfter) {
  static HWND hideWhilePainting = nullptr;
  WNDCLASSW wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (msg == WM_PAINT && hideWhilePainting != nullptr) {
      ShowWindow(std::exchange(hideWhilePainting, nullptr), SW_HIDE);
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  };
  wc.lpszClassName = u"Hider";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND main = Coloured(TopLevel(0, 26, 240, 294), kGrey);
  HWND top = Coloured(Child(main, 0, 0, 100, 50), kRed);  // the first child: painted last
  ASSERT_NE(CreateWindowExW(0, u"Hider", u"", WS_CHILD | WS_VISIBLE, 50, 0, 100, 50, main, nullptr,
                            nullptr, nullptr),
            nullptr);
  screen_->RunUntilIdle();
  Paints().clear();
  hideWhilePainting = top;
  InvalidateRect(main, nullptr, TRUE);
  screen_->RunUntilIdle();
  // The main window, then (after the hider hid the top child) the area it uncovered.
  EXPECT_EQ(PaintedWindows(), (std::vector<HWND>{main, main}));
  EXPECT_EQ(screen_->Pixel(5, 30), Px(kGrey));
}

TEST_F(PaintingTest, RcPaintIsTheInvalidPartInEachWindowsClientCoordinates) {
  HWND main = TopLevel(0, 26, 240, 294);
  HWND child = Child(main, 20, 30, 100, 100);
  screen_->RunUntilIdle();
  Paints().clear();
  const RECT part{10, 10, 30, 20};
  InvalidateRect(child, &part, TRUE);
  screen_->RunUntilIdle();
  ASSERT_EQ(Paints().size(), 2u);
  EXPECT_EQ(Paints()[0].hwnd, main);
  EXPECT_TRUE(SameRect(Paints()[0].rcPaint, RECT{30, 40, 50, 50}));
  EXPECT_EQ(Paints()[1].hwnd, child);
  EXPECT_TRUE(SameRect(Paints()[1].rcPaint, part));

  // Outside WM_PAINT, BeginPaint covers the whole visible window.
  PAINTSTRUCT ps{};
  ASSERT_NE(BeginPaint(child, &ps), nullptr);
  EXPECT_TRUE(SameRect(ps.rcPaint, RECT{0, 0, 100, 100}));
  EXPECT_TRUE(EndPaint(child, &ps));
  EXPECT_FALSE(EndPaint(child, &ps));  // a DC is given back once
}

// The part of a child outside its parent is neither painted nor invalidated.
TEST_F(PaintingTest, ChildrenAreClippedToTheirParent) {
  HWND main = Coloured(TopLevel(0, 26, 100, 100), kGrey);
  HWND child = Coloured(Child(main, 50, 50, 100, 100), kRed);
  screen_->RunUntilIdle();
  EXPECT_EQ(screen_->Pixel(120, 90), handheld::kDesktopPixel);
  EXPECT_EQ(screen_->Pixel(99, 125), Px(kRed));
  Paints().clear();
  const RECT outside{60, 60, 80, 80};
  InvalidateRect(child, &outside, TRUE);
  screen_->RunUntilIdle();
  EXPECT_TRUE(Paints().empty());
}

TEST_F(PaintingTest, DefaultEraseUsesTheClassBrushOrSystemColour) {
  HBRUSH brush = CreateSolidBrush(kBlue);
  WNDCLASSW wc{};
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hbrBackground = brush;
  wc.lpszClassName = u"Brushed";
  ASSERT_NE(RegisterClassW(&wc), 0);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = u"SystemColoured";
  ASSERT_NE(RegisterClassW(&wc), 0);
  CreateWindowExW(0, u"Brushed", u"", WS_VISIBLE, 0, 26, 100, 100, nullptr, nullptr, nullptr,
                  nullptr);
  CreateWindowExW(0, u"SystemColoured", u"", WS_VISIBLE, 100, 26, 100, 100, nullptr, nullptr,
                  nullptr, nullptr);
  screen_->RunUntilIdle();
  EXPECT_EQ(screen_->Pixel(50, 50), Px(kBlue));
  EXPECT_EQ(screen_->Pixel(150, 50), Px(GetSysColor(COLOR_BTNFACE)));
  DeleteObject(brush);
}

TEST_F(PaintingTest, DefaultControlColoursAreTheSystemColours) {
  HWND main = TopLevel(0, 26, 10, 10);
  HDC dc = GetDC(main);
  struct Case {
    UINT msg;
    int text;
    int background;
  };
  const Case cases[] = {
      {WM_CTLCOLOREDIT, COLOR_WINDOWTEXT, COLOR_WINDOW},
      {WM_CTLCOLORSTATIC, COLOR_WINDOWTEXT, COLOR_BTNFACE},
      {WM_CTLCOLORBTN, COLOR_BTNTEXT, COLOR_BTNFACE},
      {WM_CTLCOLORDLG, COLOR_WINDOWTEXT, COLOR_BTNFACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.msg);
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT brush = DefWindowProcW(main, c.msg, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(c.background)));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(c.text));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(c.background));
  }
  EXPECT_EQ(ReleaseDC(main, dc), 1);
}

}  // namespace
}  // namespace window_test
