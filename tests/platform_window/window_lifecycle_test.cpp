// Classes, creation and destruction, placement, window data, z-order and handle validity.
#include <array>

#include "handheld/platform_reset.h"
#include "handheld/screen.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using LifecycleTest = WindowTest;

TEST_F(LifecycleTest, DefaultTopLevelWindowTakesTheWorkAreaAndHearsOnlyCreate) {
  int param = 0;
  HWND main = CreateWindowExW(0, kRecorderClass, u"Main", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, &param);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Log(), (std::vector<Message>{{main, WM_CREATE, 0, Log().at(0).lParam}}));
  EXPECT_EQ(lastCreate.lpCreateParams, &param);
  EXPECT_EQ((std::array{lastCreate.x, lastCreate.y, lastCreate.cx, lastCreate.cy}),
            (std::array{0, 26, 240, 294}));
  RECT r;
  ASSERT_TRUE(GetWindowRect(main, &r));
  EXPECT_TRUE(SameRect(r, handheld::kWorkAreaRect));
  ASSERT_TRUE(GetClientRect(main, &r));
  EXPECT_TRUE(SameRect(r, RECT{0, 0, 240, 294}));
}

TEST_F(LifecycleTest, ChildLiesInItsParentsClientAreaAndCarriesItsId) {
  HWND parent = TopLevel(10, 40, 200, 100);
  HWND child = Child(parent, 5, 6, 20, 10, WS_VISIBLE, 42);
  ASSERT_NE(child, nullptr);
  RECT r;
  ASSERT_TRUE(GetWindowRect(child, &r));
  EXPECT_TRUE(SameRect(r, RECT{15, 46, 35, 56}));
  POINT p{1, 2};
  ASSERT_TRUE(ClientToScreen(child, &p));
  EXPECT_EQ((std::array{p.x, p.y}), (std::array<LONG, 2>{16, 48}));
  ASSERT_TRUE(ScreenToClient(parent, &p));
  EXPECT_EQ((std::array{p.x, p.y}), (std::array<LONG, 2>{6, 8}));
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetDlgItem(parent, 42), child);
  EXPECT_EQ(GetDlgCtrlID(child), 42);
  EXPECT_EQ(GetWindowLongW(child, GWL_ID), 42);
  EXPECT_EQ(lastCreate.hwndParent, parent);
}

TEST_F(LifecycleTest, ChildNeedsAValidParent) {
  EXPECT_EQ(Child(nullptr, 0, 0, 10, 10), nullptr);
  EXPECT_EQ(Child(reinterpret_cast<HWND>(0x1234), 0, 0, 10, 10), nullptr);
  EXPECT_EQ(
      CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
}

TEST_F(LifecycleTest, CreateReturningMinusOneDestroysTheWindow) {
  createResult = -1;
  EXPECT_EQ(TopLevel(0, 0, 10, 10), nullptr);
  ASSERT_EQ(Log().size(), 3u);
  HWND failed = Log()[0].hwnd;
  EXPECT_EQ(Log()[0].msg, static_cast<UINT>(WM_CREATE));
  EXPECT_EQ(Log()[1].msg, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(Log()[2].msg, static_cast<UINT>(WM_NCDESTROY));
  EXPECT_FALSE(IsWindow(failed));
  EXPECT_TRUE(UnregisterClassW(kRecorderClass, nullptr));
}

// A bitmap static in a dialog is named by a resource number, which is not a text.
TEST_F(LifecycleTest, IntegerResourceNameIsPassedThroughAndLeavesTheTextEmpty) {
  HWND parent = TopLevel(0, 0, 100, 100);
  HWND child = CreateWindowExW(0, kRecorderClass, MAKEINTRESOURCE(102), WS_CHILD, 0, 0, 10, 10,
                               parent, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(lastCreate.lpszName, MAKEINTRESOURCE(102));
  EXPECT_EQ(GetWindowTextLengthW(child), 0);
}

TEST_F(LifecycleTest, DestroyingAnOwnerDestroysOwnedWindowsFirstThenChildren) {
  HWND owner = TopLevel(0, 0, 100, 100);
  HWND child = Child(owner, 0, 0, 10, 10);
  HWND grandChild = Child(child, 0, 0, 5, 5);
  HWND owned = TopLevel(10, 10, 50, 50, WS_VISIBLE, 0, child);  // owner is the top-level one
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_EQ(GetParent(owned), owner);
  Log().clear();

  ASSERT_TRUE(DestroyWindow(owner));
  const std::vector<Message> expected{
      {owned, WM_DESTROY, 0, 0},   {owned, WM_NCDESTROY, 0, 0},    {owner, WM_DESTROY, 0, 0},
      {child, WM_DESTROY, 0, 0},   {grandChild, WM_DESTROY, 0, 0}, {grandChild, WM_NCDESTROY, 0, 0},
      {child, WM_NCDESTROY, 0, 0}, {owner, WM_NCDESTROY, 0, 0},
  };
  EXPECT_EQ(Log(), expected);
  for (HWND h : {owner, child, grandChild, owned}) EXPECT_FALSE(IsWindow(h));
  HWND next = TopLevel(0, 0, 10, 10);
  for (HWND h : {owner, child, grandChild, owned}) EXPECT_NE(next, h);
}

TEST_F(LifecycleTest, EveryCallOnAnInvalidHandleFailsQuietly) {
  HWND gone = TopLevel(0, 0, 10, 10);
  DestroyWindow(gone);
  for (HWND bad : {gone, reinterpret_cast<HWND>(0x7777), static_cast<HWND>(nullptr)}) {
    SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(bad));
    WCHAR buffer[4] = u"xyz";
    RECT r{};
    POINT p{};
    PAINTSTRUCT ps{};
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_EQ(SendMessageW(bad, WM_USER, 1, 2), 0);
    EXPECT_EQ(GetWindowTextW(bad, buffer, 4), 0);
    EXPECT_EQ(GetWindowTextLengthW(bad), 0);
    EXPECT_FALSE(SetWindowTextW(bad, u"x"));
    EXPECT_EQ(GetWindowLongW(bad, GWL_USERDATA), 0);
    EXPECT_EQ(SetWindowLongW(bad, GWL_USERDATA, 5), 0);
    EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
    EXPECT_FALSE(IsWindowVisible(bad));
    EXPECT_FALSE(EnableWindow(bad, FALSE));
    EXPECT_FALSE(GetClientRect(bad, &r));
    EXPECT_FALSE(GetWindowRect(bad, &r));
    EXPECT_FALSE(MoveWindow(bad, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(ClientToScreen(bad, &p));
    EXPECT_FALSE(BringWindowToTop(bad));
    EXPECT_EQ(GetParent(bad), nullptr);
    EXPECT_EQ(GetWindow(bad, GW_CHILD), nullptr);
    EXPECT_EQ(GetDlgItem(bad, 0), nullptr);
    EXPECT_EQ(SetCapture(bad), nullptr);
    EXPECT_EQ(BeginPaint(bad, &ps), nullptr);
    EXPECT_FALSE(UpdateWindow(bad));
    if (bad != nullptr) {
      EXPECT_EQ(SetFocus(bad), nullptr);
      EXPECT_FALSE(PostMessageW(bad, WM_USER, 0, 0));
      EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE));
      EXPECT_EQ(GetDC(bad), nullptr);
    }
  }
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(LifecycleTest, WindowLongsStartAtZeroAndSetReturnsThePreviousValue) {
  HWND parent = TopLevel(0, 0, 100, 100);
  HWND child = Child(parent, 0, 0, 10, 10, WS_VISIBLE, 7);
  EXPECT_EQ(GetWindowLongW(child, GWL_USERDATA), 0);
  EXPECT_EQ(SetWindowLongW(child, GWL_USERDATA, 200), 0);
  EXPECT_EQ(SetWindowLongW(child, GWL_USERDATA, -3), 200);
  EXPECT_EQ(GetWindowLongW(child, GWL_USERDATA), -3);
  EXPECT_EQ(GetWindowLongW(parent, GWL_USERDATA), 0);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)),
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(SetWindowLongW(child, GWL_ID, 9), 7);
  EXPECT_EQ(GetDlgItem(parent, 9), child);
}

TEST_F(LifecycleTest, ClassExtraBytesAreWindowLongs) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &DefWindowProcW;
  wc.cbWndExtra = 8;
  wc.lpszClassName = u"Extra";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND w = CreateWindowExW(0, u"Extra", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(SetWindowLongW(w, 4, 11), 0);
  EXPECT_EQ(GetWindowLongW(w, 4), 11);
  EXPECT_EQ(SetWindowLongW(w, 5, 1), 0);  // past the extra bytes
  EXPECT_EQ(GetWindowLongW(w, 5), 0);
}

TEST_F(LifecycleTest, ClassNamesIgnoreCaseAndUnregisterWaitsForTheLastWindow) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &DefWindowProcW;
  wc.lpszClassName = u"RECORDER";
  EXPECT_EQ(RegisterClassW(&wc), 0);  // the same name in other letters
  HWND w = CreateWindowExW(0, u"recorder", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(UnregisterClassW(kRecorderClass, nullptr));
  EXPECT_TRUE(IsWindow(w));
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClassW(u"rEcOrDeR", nullptr));
  EXPECT_FALSE(UnregisterClassW(kRecorderClass, nullptr));
  EXPECT_FALSE(UnregisterClassW(u"NeverRegistered", nullptr));
  EXPECT_FALSE(UnregisterClassW(u"static", nullptr));  // system classes stay
}

TEST_F(LifecycleTest, SystemClassesAlwaysExist) {
  HWND parent = TopLevel(0, 0, 100, 100);
  for (const WCHAR* name : {u"STATIC", u"edit", u"Button"}) {
    SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
    HWND control = CreateWindowExW(0, name, u"x", WS_CHILD | WS_VISIBLE, 0, 0, 30, 20, parent,
                                   nullptr, nullptr, nullptr);
    EXPECT_NE(control, nullptr);
  }
  handheld::ResetPlatform();
  EXPECT_NE(CreateWindowExW(0, u"STATIC", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
}

TEST_F(LifecycleTest, ZOrderKeepsTopmostWindowsAboveAndFirstChildOnTop) {
  HWND bar = TopLevel(0, 294, 240, 26, WS_VISIBLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  HWND main = TopLevel(CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
  HWND box = TopLevel(20, 60, 200, 200, WS_VISIBLE, 0, main);
  EXPECT_EQ(GetActiveWindow(), box);
  EXPECT_EQ(GetWindow(bar, GW_HWNDNEXT), box);  // the bar stays above the newer box
  EXPECT_EQ(GetWindow(box, GW_HWNDNEXT), main);
  EXPECT_EQ(WindowFromPoint(POINT{10, 300}), bar);
  ASSERT_TRUE(BringWindowToTop(main));
  EXPECT_EQ(GetActiveWindow(), main);
  ShowWindow(main, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), box);

  HWND first = Child(box, 0, 0, 50, 50);
  HWND second = Child(box, 0, 0, 50, 50);
  EXPECT_EQ(GetWindow(box, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(WindowFromPoint(POINT{30, 70}), first);
}

TEST_F(LifecycleTest, MoveWindowReportsNewPlaceAndSize) {
  HWND w = TopLevel(0, 30, 50, 50);
  Log().clear();
  ASSERT_TRUE(MoveWindow(w, 10, 40, 60, 50, TRUE));
  EXPECT_EQ(LogOf({WM_MOVE, WM_SIZE}), (std::vector<Message>{{w, WM_MOVE, 0, MAKELPARAM(10, 40)},
                                                             {w, WM_SIZE, 0, MAKELPARAM(60, 50)}}));
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_TRUE(SameRect(r, RECT{10, 40, 70, 90}));
}

}  // namespace
}  // namespace window_test
