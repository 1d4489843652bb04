// The "EDIT" class: a single-line, left-aligned text box with a caret and a selection. Its text
// is the window text; typing, backspace, delete and the caret keys edit it, a tap places the
// caret, a double tap selects the word, Ctrl+A and EM_SETSEL select; typing replaces the
// selection.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ui_state.h"
#include "controls/control_procs.h"
#include "controls/control_support.h"
#include "handheld/utf16.h"
#include "win_gdi.h"
#include "window/message_queue.h"

namespace handheld {
namespace {

using controls::StateTable;

struct EditState {
  std::size_t caret = 0;   // in UTF-16 units, never inside a surrogate pair
  std::size_t anchor = 0;  // the selection's other end; equal to the caret for none
  std::size_t scroll = 0;  // first unit shown; moves only with ES_AUTOHSCROLL
  HFONT font = nullptr;
  bool focused = false;
  bool created = false;      // WM_CREATE has run: text changes from now on notify the parent
  char16_t pendingHigh = 0;  // a typed high surrogate waiting for its low half
  // The last tap, to tell a double tap.
  std::chrono::steady_clock::time_point lastTap{};
  POINT lastTapPoint{-100, -100};
};

// Two taps this close in time and place are a double tap.
constexpr std::chrono::milliseconds kDoubleTapTime{500};
constexpr int kDoubleTapDistance = 4;

StateTable<EditState>& States() {
  return Ui().Get<StateTable<EditState>>();
}

// Pixels between the border (if any) and the text, on either side.
constexpr int kTextMargin = 1;

int BorderWidth(DWORD style) {
  return (style & WS_BORDER) != 0 ? 1 : 0;
}
int TextLeft(DWORD style) {
  return BorderWidth(style) + kTextMargin;
}

// The width a single-line edit without ES_AUTOHSCROLL lets its text take.
int TextRoom(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return (client.right - client.left) - 2 * TextLeft(controls::WindowStyle(hwnd));
}

// A read-only or disabled edit colours itself as a static does.
UINT ColorMessage(HWND hwnd) {
  const bool editable = (controls::WindowStyle(hwnd) & ES_READONLY) == 0 && IsWindowEnabled(hwnd);
  return editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
}

bool SplitsPair(const std::u16string& text, std::size_t pos) {
  return pos > 0 && pos < text.size() && IsLowSurrogate(text[pos]) &&
         IsHighSurrogate(text[pos - 1]);
}

std::size_t Snap(const std::u16string& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  return SplitsPair(text, pos) ? pos - 1 : pos;
}

std::size_t PreviousBoundary(const std::u16string& text, std::size_t pos) {
  if (pos == 0) return 0;
  return Snap(text, pos - 1);
}

std::size_t NextBoundary(const std::u16string& text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  return SplitsPair(text, pos + 1) ? pos + 2 : pos + 1;
}

int Count(std::size_t n) {
  return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}

struct Range {
  std::size_t from;
  std::size_t to;
  bool Empty() const { return from == to; }
};

Range Selection(const std::u16string& text, const EditState& state) {
  const std::size_t caret = Snap(text, state.caret);
  const std::size_t anchor = Snap(text, state.anchor);
  return {std::min(caret, anchor), std::max(caret, anchor)};
}

bool IsWordUnit(char16_t c) {
  return c != u' ' && c != u'\t';
}

int TextWidth(HDC dc, const char16_t* text, std::size_t count) {
  if (count == 0) return 0;
  SIZE size{};
  GetTextExtentPoint32W(dc, text, Count(count), &size);
  return size.cx;
}

// extents[i] = width of the first i units; extents[0] = 0.
std::vector<int> PrefixExtents(HDC dc, const std::u16string& text, std::size_t count) {
  std::vector<int> extents(count + 1, 0);
  if (count == 0) return extents;
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, text.data(), Count(count), INT_MAX, &fit, extents.data() + 1, &size);
  return extents;
}

// A DC that measures with the font the parent's colour answer selects, as drawing will.
class MeasuringDC {
 public:
  MeasuringDC(HWND hwnd, HFONT font) : window_(hwnd) {
    if (window_.dc() != nullptr) controls::PrepareDC(hwnd, window_.dc(), font, ColorMessage(hwnd));
  }
  HDC dc() const { return window_.dc(); }

 private:
  WindowDC window_;
};

// Stores a text changed by the user and tells the parent: EN_UPDATE before the change is
// shown, EN_CHANGE after. While more input waits (keys coming faster than frames), the change
// is left to the frame after that input, which paints the box once for all of it.
void CommitTypedText(HWND hwnd, const std::u16string& text, std::size_t caret) {
  if (!IsWindow(hwnd)) return;
  controls::StoreWindowText(hwnd, text);
  EditState& state = States().Of(hwnd);
  state.caret = Snap(text, caret);
  state.anchor = state.caret;
  InvalidateRect(hwnd, nullptr, TRUE);
  controls::NotifyParent(hwnd, EN_UPDATE);
  if (!IsWindow(hwnd)) return;
  if (!wm::InputWaiting()) UpdateWindow(hwnd);
  controls::NotifyParent(hwnd, EN_CHANGE);
}

bool IsReadOnly(HWND hwnd) {
  return (controls::WindowStyle(hwnd) & ES_READONLY) != 0;
}

// Inserts one character, a single unit or a whole surrogate pair, in place of the selection.
void InsertCharacter(HWND hwnd, std::u16string_view units) {
  if (IsReadOnly(hwnd)) return;
  const std::u16string text = controls::WindowText(hwnd);
  const Range selected = Selection(text, States().Of(hwnd));
  const std::size_t caret = selected.from;
  std::u16string changed = text;
  changed.replace(selected.from, selected.to - selected.from, units);
  if ((controls::WindowStyle(hwnd) & ES_AUTOHSCROLL) == 0) {
    // Without horizontal scrolling the text must fit the box: refuse what would not.
    MeasuringDC measuring(hwnd, States().Of(hwnd).font);
    if (measuring.dc() == nullptr) return;
    if (TextWidth(measuring.dc(), changed.data(), changed.size()) > TextRoom(hwnd)) return;
  }
  CommitTypedText(hwnd, changed, caret + units.size());
}

// Deletes the selection, if there is one; true when it did.
bool DeleteSelection(HWND hwnd) {
  std::u16string text = controls::WindowText(hwnd);
  const Range selected = Selection(text, States().Of(hwnd));
  if (selected.Empty()) return false;
  text.erase(selected.from, selected.to - selected.from);
  CommitTypedText(hwnd, text, selected.from);
  return true;
}

void DeleteBackward(HWND hwnd) {
  if (IsReadOnly(hwnd) || DeleteSelection(hwnd)) return;
  std::u16string text = controls::WindowText(hwnd);
  const std::size_t caret = Snap(text, States().Of(hwnd).caret);
  if (caret == 0) return;
  const std::size_t from = PreviousBoundary(text, caret);
  text.erase(from, caret - from);
  CommitTypedText(hwnd, text, from);
}

void DeleteForward(HWND hwnd) {
  if (IsReadOnly(hwnd) || DeleteSelection(hwnd)) return;
  std::u16string text = controls::WindowText(hwnd);
  const std::size_t caret = Snap(text, States().Of(hwnd).caret);
  if (caret >= text.size()) return;
  text.erase(caret, NextBoundary(text, caret) - caret);
  CommitTypedText(hwnd, text, caret);
}

// Moves the caret; the selection goes unless `extend` keeps its anchor.
void MoveCaret(HWND hwnd, std::size_t caret, bool extend = false) {
  EditState& state = States().Of(hwnd);
  const std::size_t anchor = extend ? state.anchor : caret;
  if (state.caret == caret && state.anchor == anchor) return;
  state.caret = caret;
  state.anchor = anchor;
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Select(HWND hwnd, std::size_t from, std::size_t to) {
  const std::u16string text = controls::WindowText(hwnd);
  EditState& state = States().Of(hwnd);
  state.anchor = Snap(text, from);
  state.caret = Snap(text, to);
  InvalidateRect(hwnd, nullptr, TRUE);
}

bool KeyHeld(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

// A character beyond the first plane arrives as two WM_CHARs, high surrogate first: the pair
// goes in whole (width checked on both halves) or not at all, and a lone half never does.
LRESULT OnChar(HWND hwnd, WPARAM wParam) {
  const auto ch = static_cast<char16_t>(wParam);
  EditState& state = States().Of(hwnd);
  if (IsHighSurrogate(ch)) {
    state.pendingHigh = ch;
    return 0;
  }
  const char16_t high = std::exchange(state.pendingHigh, 0);
  if (IsLowSurrogate(ch)) {
    if (high != 0) InsertCharacter(hwnd, std::u16string{high, ch});
  } else if (ch == u'\b') {
    DeleteBackward(hwnd);
  } else if (ch >= 0x20) {
    InsertCharacter(hwnd, std::u16string(1, ch));
  }
  // Enter, Escape, Tab, NUL and the other control characters change nothing.
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
  const std::u16string text = controls::WindowText(hwnd);
  const EditState& state = States().Of(hwnd);
  const std::size_t caret = Snap(text, state.caret);
  const Range selected = Selection(text, state);
  // Shift stretches the selection; without it an arrow first collapses a selection to its end.
  const bool extend = KeyHeld(VK_SHIFT);
  switch (key) {
    case VK_DELETE:
      DeleteForward(hwnd);
      return 0;
    case VK_LEFT:
      MoveCaret(hwnd, !extend && !selected.Empty() ? selected.from : PreviousBoundary(text, caret),
                extend);
      return 0;
    case VK_RIGHT:
      MoveCaret(hwnd, !extend && !selected.Empty() ? selected.to : NextBoundary(text, caret),
                extend);
      return 0;
    case VK_HOME:
      MoveCaret(hwnd, 0, extend);
      return 0;
    case VK_END:
      MoveCaret(hwnd, text.size(), extend);
      return 0;
    case 'A':
      if (!KeyHeld(VK_CONTROL)) break;
      Select(hwnd, 0, text.size());
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, WM_KEYDOWN, key, lParam);
}

// Keeps the caret inside the box for ES_AUTOHSCROLL; returns the pixel offset of the first
// unit shown.
int ScrollToCaret(HWND hwnd, HDC dc, const std::u16string& text, EditState& state) {
  if ((controls::WindowStyle(hwnd) & ES_AUTOHSCROLL) == 0) {
    state.scroll = 0;
    return 0;
  }
  const std::size_t caret = Snap(text, state.caret);
  const std::vector<int> extents = PrefixExtents(dc, text, caret);
  std::size_t scroll = Snap(text, std::min(state.scroll, caret));
  const int room = TextRoom(hwnd);
  while (scroll < caret && extents[caret] - extents[scroll] > room) {
    scroll = NextBoundary(text, scroll);
  }
  state.scroll = scroll;
  return extents[scroll];
}

LRESULT OnLButtonDown(HWND hwnd, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return 0;
  const std::u16string text = controls::WindowText(hwnd);
  EditState& state = States().Of(hwnd);
  MeasuringDC measuring(hwnd, state.font);
  if (measuring.dc() == nullptr || !IsWindow(hwnd)) return 0;
  const int offset = ScrollToCaret(hwnd, measuring.dc(), text, state);
  const int x = GET_X_LPARAM(lParam) - TextLeft(controls::WindowStyle(hwnd)) + offset;
  const std::vector<int> extents = PrefixExtents(measuring.dc(), text, text.size());
  // The nearest character boundary to the tap.
  std::size_t best = 0;
  for (std::size_t i = 1; i < extents.size(); ++i) {
    if (std::abs(extents[i] - x) < std::abs(extents[best] - x)) best = i;
  }
  const auto now = std::chrono::steady_clock::now();
  const POINT tap{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const bool doubleTap = now - state.lastTap <= kDoubleTapTime &&
                         std::abs(tap.x - state.lastTapPoint.x) <= kDoubleTapDistance &&
                         std::abs(tap.y - state.lastTapPoint.y) <= kDoubleTapDistance;
  // A third tap starts over.
  state.lastTap = doubleTap ? std::chrono::steady_clock::time_point{} : now;
  state.lastTapPoint = tap;
  if (!doubleTap) {
    MoveCaret(hwnd, Snap(text, best));
    return 0;
  }
  // The word under the tap: the run of non-blanks around the nearest boundary; between words,
  // the one before it.
  std::size_t from = Snap(text, best), to = from;
  if (to < text.size() && !IsWordUnit(text[to]) && from > 0 && IsWordUnit(text[from - 1])) --to;
  while (from > 0 && IsWordUnit(text[from - 1])) --from;
  while (to < text.size() && IsWordUnit(text[to])) ++to;
  Select(hwnd, from, to);
  return 0;
}

LRESULT OnFocusChange(HWND hwnd, bool focused) {
  States().Of(hwnd).focused = focused;
  States().Of(hwnd).pendingHigh = 0;
  // The selection is seen only while the cell has the focus, and goes with it.
  if (!focused) States().Of(hwnd).anchor = States().Of(hwnd).caret;
  InvalidateRect(hwnd, nullptr, TRUE);
  controls::NotifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
  return 0;
}

// A program's SetWindowTextW: the whole text is taken, the caret goes to its end, and the
// parent hears EN_UPDATE and EN_CHANGE before SetWindowTextW returns.
LRESULT OnSetText(HWND hwnd, LPARAM text) {
  const LRESULT result = DefWindowProcW(hwnd, WM_SETTEXT, 0, text);
  EditState& state = States().Of(hwnd);
  state.caret = static_cast<std::size_t>(std::max(0, GetWindowTextLengthW(hwnd)));
  state.anchor = state.caret;
  state.scroll = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!state.created) return result;
  controls::NotifyParent(hwnd, EN_UPDATE);
  if (IsWindow(hwnd)) controls::NotifyParent(hwnd, EN_CHANGE);
  return result;
}

void DrawCaret(HDC dc, int x, int top, int bottom, const RECT& inside) {
  if (x < inside.left || x >= inside.right) return;
  const COLORREF color = GetTextColor(dc);
  for (int y = std::max(top, static_cast<int>(inside.top));
       y < std::min(bottom, static_cast<int>(inside.bottom)); ++y) {
    SetPixel(dc, x, y, color);
  }
}

LRESULT OnPaint(HWND hwnd) {
  PaintScope paint(hwnd);
  HDC dc = paint.dc();
  if (dc == nullptr) return 0;
  HBRUSH background = controls::PrepareDC(hwnd, dc, States().Of(hwnd).font, ColorMessage(hwnd));
  // The parent's answer runs arbitrary code; the control may be gone after it.
  if (!IsWindow(hwnd)) return 0;
  EditState& state = States().Of(hwnd);
  const DWORD style = controls::WindowStyle(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  FillRect(dc, &client, background);
  const int border = BorderWidth(style);
  if (border != 0) FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT inside = client;
  InflateRect(&inside, -border, -border);

  const std::u16string text = controls::WindowText(hwnd);
  ScrollToCaret(hwnd, dc, text, state);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int x = TextLeft(style);
  const int y = ((client.bottom - client.top) - metrics.tmHeight) / 2;
  const std::size_t first = std::min(state.scroll, text.size());
  if (first < text.size()) {
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &inside, text.data() + first,
                static_cast<UINT>(Count(text.size() - first)), nullptr);
  }
  const Range selected = Selection(text, state);
  if (state.focused && !selected.Empty() && selected.to > first) {
    // The selection in the highlight colours, over the text drawn plain.
    const std::size_t from = std::max(selected.from, first);
    const int left = x + TextWidth(dc, text.data() + first, from - first);
    const int right = x + TextWidth(dc, text.data() + first, selected.to - first);
    RECT band{left, y, right, y + metrics.tmHeight};
    IntersectRect(&band, &band, &inside);
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    const COLORREF plain = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutW(dc, left, y, ETO_CLIPPED, &band, text.data() + from,
                static_cast<UINT>(Count(selected.to - from)), nullptr);
    SetTextColor(dc, plain);
    return 0;
  }
  if (state.focused) {
    const std::size_t caret = Snap(text, state.caret);
    const int caretX = caret <= first ? x : x + TextWidth(dc, text.data() + first, caret - first);
    DrawCaret(dc, caretX, y, y + metrics.tmHeight, inside);
  }
  return 0;
}

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
  States().Reset(hwnd);
  DefWindowProcW(hwnd, WM_CREATE, 0, lParam);
  EditState& state = States().Of(hwnd);
  state.caret = static_cast<std::size_t>(std::max(0, GetWindowTextLengthW(hwnd)));
  state.anchor = state.caret;
  state.created = true;
  return 0;
}

LRESULT OnGetSel(HWND hwnd, WPARAM startOut, LPARAM endOut) {
  const Range selected = Selection(controls::WindowText(hwnd), States().Of(hwnd));
  const auto from = static_cast<DWORD>(std::min<std::size_t>(selected.from, 0xFFFFFFFFu));
  const auto to = static_cast<DWORD>(std::min<std::size_t>(selected.to, 0xFFFFFFFFu));
  if (auto* start = reinterpret_cast<DWORD*>(startOut)) *start = from;
  if (auto* end = reinterpret_cast<DWORD*>(endOut)) *end = to;
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(from, 0xFFFF)),
                                       static_cast<WORD>(std::min<DWORD>(to, 0xFFFF))));
}

// Selects from `start` to `end`, the caret at `end`; an end of -1 is the end of the text, and
// a start of -1 takes the selection away, leaving the caret where it is.
LRESULT OnSetSel(HWND hwnd, WPARAM start, LPARAM end) {
  const std::u16string text = controls::WindowText(hwnd);
  if (static_cast<int>(start) == -1) {
    MoveCaret(hwnd, Snap(text, States().Of(hwnd).caret));
    return 0;
  }
  const std::size_t to = end < 0 ? text.size() : static_cast<std::size_t>(end);
  Select(hwnd, static_cast<std::size_t>(start), to);
  return 0;
}

}  // namespace

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      return OnCreate(hwnd, lParam);
    case WM_PAINT:
      return OnPaint(hwnd);
    case WM_ERASEBKGND:
      return 1;  // the whole client area is filled while painting
    case WM_SETTEXT:
      return OnSetText(hwnd, lParam);
    case WM_CHAR:
      return OnChar(hwnd, wParam);
    case WM_KEYDOWN:
      return OnKeyDown(hwnd, wParam, lParam);
    case WM_LBUTTONDOWN:
      return OnLButtonDown(hwnd, lParam);
    case WM_SETFOCUS:
      return OnFocusChange(hwnd, true);
    case WM_KILLFOCUS:
      return OnFocusChange(hwnd, false);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      return controls::SetFont(States(), hwnd, wParam, lParam);
    case WM_GETFONT:
      return controls::GetFont(States(), hwnd);
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_GETSEL:
      return OnGetSel(hwnd, wParam, lParam);
    case EM_SETSEL:
      return OnSetSel(hwnd, wParam, lParam);
    case WM_NCDESTROY:
      return controls::ForgetOnNcDestroy(States(), hwnd, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace handheld
