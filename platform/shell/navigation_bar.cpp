// The navigation bar along the top of the screen: the title of the active top-level window (or
// of its owner, for a box without a title) in white bold on a dark bar. It follows the window
// manager's title changes, and gives the presented frames the same title.
#include "shell/navigation_bar.h"

#include <string>

#include "base/ui_state.h"
#include "handheld/screen.h"
#include "shell/shell_windows.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"
#include "window/window_events.h"

namespace handheld {
namespace {

constexpr COLORREF kBarColor = RGB(16, 36, 92);
constexpr COLORREF kTitleColor = RGB(255, 255, 255);
constexpr int kTitleIndent = 6;

struct NavigationBarState {
  HWND window = nullptr;
  std::u16string title;
  // A text that a window shows in the bar in place of its title (SHSetNavBarText).
  HWND textOwner = nullptr;
  std::u16string text;
};

NavigationBarState& NavigationBar() {
  return Ui().Get<NavigationBarState>();
}

std::u16string TitleOf(HWND window) {
  if (window == nullptr) return {};
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The title the screen shows: the active window's; a box without a title of its own shows the
// title of the window it belongs to.
std::u16string ShownTitle() {
  for (HWND window = GetActiveWindow(); window != nullptr; window = GetWindow(window, GW_OWNER)) {
    std::u16string title = TitleOf(window);
    if (!title.empty()) return title;
  }
  return {};
}

// What the bar shows: the title, or the text the active window asked for.
std::u16string BarText(const std::u16string& title) {
  const NavigationBarState& bar = NavigationBar();
  if (bar.textOwner == nullptr || !IsWindow(bar.textOwner)) return title;
  for (HWND window = GetActiveWindow(); window != nullptr; window = GetWindow(window, GW_OWNER)) {
    if (window == bar.textOwner) return bar.text;
    if (!TitleOf(window).empty()) break;
  }
  return title;
}

void PaintNavigationBar(HWND hwnd) {
  const PaintScope paint(hwnd);
  HDC hdc = paint.dc();
  RECT client;
  GetClientRect(hwnd, &client);
  FillSolid(hdc, client, kBarColor);
  RECT text = client;
  text.left += kTitleIndent;
  text.right -= kTitleIndent;
  // A text too long for the bold title face is drawn in the plain one of the boxes.
  const std::u16string& title = NavigationBar().title;
  HFONT font = ShellFont(ShellFontRole::Title);
  if (TextWidth(font, title) > text.right - text.left) font = ShellFont(ShellFontRole::MessageText);
  DrawLabel(hdc, font, kTitleColor, title, text, DT_LEFT);
}

LRESULT NavigationBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      PaintNavigationBar(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_DESTROY:
      if (hwnd == NavigationBar().window) NavigationBar() = NavigationBarState{};
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void UpdateNavigationBar() {
  const std::u16string shownTitle = ShownTitle();
  SetPresentedTitle(shownTitle);
  std::u16string title = BarText(shownTitle);
  NavigationBarState& bar = NavigationBar();
  HWND active = GetActiveWindow();
  if (bar.window != nullptr && !IsWindow(bar.window)) bar = NavigationBarState{};
  if (bar.window == nullptr) {
    // The bar appears with the first window of a program.
    if (active == nullptr) return;
    bar.title = std::move(title);
    bar.window = CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
        ShellClass(u"HandheldNavigationBar", NavigationBarWndProc), u"", WS_POPUP | WS_VISIBLE,
        kNavigationBarRect.left, kNavigationBarRect.top,
        kNavigationBarRect.right - kNavigationBarRect.left,
        kNavigationBarRect.bottom - kNavigationBarRect.top, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  if (title == bar.title) return;
  bar.title = std::move(title);
  InvalidateRect(bar.window, nullptr, FALSE);
}

}  // namespace handheld

BOOL SHSetNavBarText(HWND hwnd, LPCWSTR text) {
  using namespace handheld;
  if (!IsWindow(hwnd)) return FALSE;
  NavigationBarState& bar = NavigationBar();
  const bool cleared = text == nullptr || *text == 0;
  if (cleared && bar.textOwner != hwnd) return TRUE;
  bar.textOwner = cleared ? nullptr : hwnd;
  bar.text = cleared ? std::u16string() : std::u16string(text);
  UpdateNavigationBar();
  return TRUE;
}
