// SHSipPreference and the input panel: a keypad with what a cell of the programs takes, and
// Tab, Enter and undo, drawn by the panel itself so that a tap on a key never moves the focus;
// a key types into the focused window as a keystroke would. A request to lower the panel is
// met after the message being handled (SIP_FORCEDOWN lowers it at once).
#include <array>
#include <string>

#include "aygshell.h"
#include "base/ui_state.h"
#include "handheld/screen.h"
#include "shell/shell_windows.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"

namespace handheld {
namespace {

// Keys that are no characters: they press the keyboard's keys, or ask for an undo.
constexpr char16_t kBackspace = u'\b';
constexpr char16_t kTab = u'\t';
constexpr char16_t kEnter = u'\r';
constexpr char16_t kUndo = 0x1A;

struct PanelKey {
  RECT rect;  // in the panel's client area
  char16_t ch;
  const char16_t* label;
};

// Four rows of 20 pixels, six keys of 40 to the row: a calculator block of digits on the left;
// the marks of times, distances and hand times, space and backspace; Tab to the next cell,
// Enter to score, and undo.
constexpr std::array<PanelKey, 20> kKeys{{
    {{0, 0, 40, 20}, u'7', u"7"},         {{40, 0, 80, 20}, u'8', u"8"},
    {{80, 0, 120, 20}, u'9', u"9"},       {{120, 0, 160, 20}, u':', u":"},
    {{160, 0, 200, 20}, u'\'', u"'"},     {{200, 0, 240, 20}, kBackspace, u"\u2190"},
    {{0, 20, 40, 40}, u'4', u"4"},        {{40, 20, 80, 40}, u'5', u"5"},
    {{80, 20, 120, 40}, u'6', u"6"},      {{120, 20, 160, 40}, u'"', u"\""},
    {{160, 20, 200, 40}, u'h', u"h"},     {{200, 20, 240, 40}, kTab, u"Tab"},
    {{0, 40, 40, 60}, u'1', u"1"},        {{40, 40, 80, 60}, u'2', u"2"},
    {{80, 40, 120, 60}, u'3', u"3"},      {{120, 40, 200, 60}, u' ', u"space"},
    {{200, 40, 240, 60}, kUndo, u"undo"}, {{0, 60, 80, 80}, u'0', u"0"},
    {{80, 60, 120, 80}, u'.', u"."},      {{120, 60, 240, 80}, kEnter, u"Enter"},
}};

// Posted to the panel by a request to lower it; the panel goes down when the message comes,
// unless a request to keep it up came first. The focus going from one text box to another asks
// for down and up in turn, and the panel stays where it is.
constexpr UINT kLowerRequested = WM_USER + 1;

struct PanelState {
  HWND window = nullptr;
  bool up = false;
  bool lowerPending = false;
  // Index into kKeys of the key drawn highlighted; -1 when none is held.
  int pressed = -1;
};

PanelState& Panel() {
  return Ui().Get<PanelState>();
}

// PtInRect leaves out the right and bottom edges, so keys that share an edge never both match: x =
// 40, y = 5 gives index 1 ('8'), not 0.
int KeyAt(POINT client) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (PtInRect(&kKeys[i].rect, client)) return static_cast<int>(i);
  }
  return -1;
}

// The keystroke goes to the focused window through the queue, as the keyboard's would.
void TypeKey(char16_t ch) {
  HWND focus = GetFocus();
  if (focus == nullptr) return;
  if (ch == kUndo) {
    PostMessageW(focus, WM_UNDO, 0, 0);
    return;
  }
  if (ch == kBackspace || ch == kTab || ch == kEnter) {
    const WPARAM key = ch == kBackspace ? VK_BACK : ch == kTab ? VK_TAB : VK_RETURN;
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 1);
    return;
  }
  const LPARAM packet = (static_cast<LPARAM>(ch) << 16) | 1;
  PostMessageW(focus, WM_KEYDOWN, VK_PACKET, packet);
  PostMessageW(focus, WM_KEYUP, VK_PACKET, packet);
}

void PaintPanel(HWND hwnd) {
  const PaintScope paint(hwnd);
  HDC hdc = paint.dc();
  RECT client;
  GetClientRect(hwnd, &client);
  FillSolid(hdc, client, RGB(72, 72, 80));
  HFONT font = ShellFont(ShellFontRole::Keypad);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    RECT face = kKeys[i].rect;
    // One pixel off each side leaves a two-pixel gap between neighbours: the first key is painted
    // from 1,1 to 39,19, though its whole 40 by 20 cell takes taps.
    InflateRect(&face, -1, -1);
    const bool pressed = static_cast<int>(i) == Panel().pressed;
    FillSolid(hdc, face, pressed ? GetSysColor(COLOR_HIGHLIGHT) : RGB(236, 236, 240));
    DrawLabel(hdc, font, pressed ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0), kKeys[i].label,
              face, DT_CENTER);
  }
}

void ShowPressed(HWND hwnd, int key) {
  Panel().pressed = key;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void LowerPanel();

LRESULT InputPanelWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      PaintPanel(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN: {
      const int key = KeyAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (key < 0) return 0;
      ShowPressed(hwnd, key);
      SetCapture(hwnd);
      TypeKey(kKeys[key].ch);
      return 0;
    }
    case WM_LBUTTONUP:
      if (Panel().pressed >= 0) ShowPressed(hwnd, -1);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case kLowerRequested:
      if (hwnd == Panel().window && Panel().lowerPending) LowerPanel();
      return 0;
    case WM_DESTROY:
      if (hwnd == Panel().window) Panel() = PanelState{};
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

void RaisePanel() {
  PanelState& panel = Panel();
  // The stored handle can outlive its window, so IsWindow decides between showing it again and
  // creating a new one.
  if (panel.window != nullptr && IsWindow(panel.window)) {
    ShowWindow(panel.window, SW_SHOW);
    BringWindowToTop(panel.window);
  } else {
    panel.window = CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
        ShellClass(u"HandheldInputPanel", InputPanelWndProc), u"", WS_POPUP | WS_VISIBLE,
        kInputPanelRect.left, kInputPanelRect.top, kInputPanelRect.right - kInputPanelRect.left,
        kInputPanelRect.bottom - kInputPanelRect.top, nullptr, nullptr, nullptr, nullptr);
    if (panel.window == nullptr) return;
  }
  panel.up = true;
}

void LowerPanel() {
  PanelState& panel = Panel();
  if (panel.window != nullptr && IsWindow(panel.window)) {
    if (GetCapture() == panel.window) ReleaseCapture();
    ShowWindow(panel.window, SW_HIDE);
  }
  panel.pressed = -1;
  panel.up = false;
  panel.lowerPending = false;
}

// Lowered once the program has handled what it is doing now (the message is posted).
void RequestLower() {
  PanelState& panel = Panel();
  if (panel.lowerPending) return;
  panel.lowerPending = true;
  PostMessageW(panel.window, kLowerRequested, 0, 0);
}

}  // namespace

bool InputPanelIsUp() {
  return Panel().up && IsWindow(Panel().window);
}

}  // namespace handheld

BOOL SHSipPreference(HWND /*hwnd*/, SIPSTATE state) {
  using namespace handheld;
  switch (state) {
    case SIP_UP:
      Panel().lowerPending = false;
      if (!InputPanelIsUp()) RaisePanel();
      return TRUE;
    case SIP_DOWN:
      if (InputPanelIsUp()) RequestLower();
      return TRUE;
    case SIP_FORCEDOWN:
      if (InputPanelIsUp()) LowerPanel();
      return TRUE;
    case SIP_UNCHANGED:
      Panel().lowerPending = false;
      return TRUE;
  }
  return FALSE;
}
