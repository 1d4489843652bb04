// The standard dialog class, the per-box state and the modal loop with its Enter and Escape
// keys, as the platform's dialog manager runs them.
#include "shell/dialog_manager.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/ui_state.h"
#include "shell/shell_windows.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"

namespace handheld {
namespace {

struct DialogItem {
  HWND window;
  DialogItemKind kind;
};

struct DialogState {
  DLGPROC proc = nullptr;
  HFONT font = nullptr;
  bool ended = false;
  INT_PTR result = 0;
  std::vector<DialogItem> items;
};

struct DialogTable {
  std::map<HWND, std::shared_ptr<DialogState>> boxes;
  // The box being created, bound to its handle at its first message.
  std::shared_ptr<DialogState> pending;
};

DialogTable& Dialogs() {
  return Ui().Get<DialogTable>();
}

std::shared_ptr<DialogState> FindState(HWND box) {
  auto& boxes = Dialogs().boxes;
  auto it = boxes.find(box);
  return it == boxes.end() ? nullptr : it->second;
}

std::shared_ptr<DialogState> BindState(HWND box) {
  if (auto state = FindState(box)) return state;
  DialogTable& table = Dialogs();
  if (!table.pending) return nullptr;
  auto state = std::move(table.pending);
  table.boxes.emplace(box, state);
  return state;
}

bool IsColorMessage(UINT msg) {
  return msg >= WM_CTLCOLOREDIT && msg <= WM_CTLCOLORSTATIC;
}

void PaintDialog(HWND box) {
  const PaintScope paint(box);
  HDC hdc = paint.dc();
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      box, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(box)));
  if (brush == nullptr) brush = GetSysColorBrush(COLOR_BTNFACE);
  RECT client;
  GetClientRect(box, &client);
  FillRect(hdc, &client, brush);
  FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
}

LRESULT DefaultDialogMessage(HWND box, UINT msg, WPARAM wParam, LPARAM lParam,
                             const DialogState& state) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole box
    case WM_PAINT:
      PaintDialog(box);
      return 0;
    case WM_CTLCOLORDLG:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state.font);
    case WM_CLOSE:
      // A box is not destroyed by closing: closing asks it to cancel.
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDCANCEL)));
      return 0;
    default:
      return DefWindowProcW(box, msg, wParam, lParam);
  }
}

LRESULT DialogWndProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<DialogState> state = BindState(box);
  if (!state) return DefWindowProcW(box, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) Dialogs().boxes.erase(box);
  if (state->proc != nullptr) {
    const BOOL handled = state->proc(box, msg, wParam, lParam);
    if (msg == WM_INITDIALOG) return handled;
    // A dialog procedure's BOOL cannot carry a brush, so colour messages always get the
    // default answer after the procedure has set up the device context.
    if (handled && !IsColorMessage(msg)) return handled;
  }
  return DefaultDialogMessage(box, msg, wParam, lParam, *state);
}

LPCWSTR DialogClass() {
  return ShellClass(u"HandheldDialog", DialogWndProc);
}

HWND FirstTabStop(const DialogState& state) {
  for (const DialogItem& item : state.items) {
    if (!IsWindow(item.window)) continue;
    const LONG style = GetWindowLongW(item.window, GWL_STYLE);
    // The box itself is still hidden while WM_INITDIALOG is sent.
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
      return item.window;
    }
  }
  return nullptr;
}

bool IsPushButton(const DialogState& state, HWND window, bool* isDefault) {
  for (const DialogItem& item : state.items) {
    if (item.window != window || item.kind == DialogItemKind::Other) continue;
    *isDefault = item.kind == DialogItemKind::DefaultPushButton;
    return true;
  }
  // A button made by the dialog procedure itself tells what it is through its dialog code.
  const LRESULT code = SendMessageW(window, WM_GETDLGCODE, 0, 0);
  const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  if (!(code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON)) || type > BS_DEFPUSHBUTTON) return false;
  *isDefault = (code & DLGC_DEFPUSHBUTTON) || type == BS_DEFPUSHBUTTON;
  return true;
}

HWND DefaultPushButton(HWND box, const DialogState& state) {
  bool isDefault = false;
  for (const DialogItem& item : state.items) {
    if (IsWindow(item.window) && IsPushButton(state, item.window, &isDefault) && isDefault) {
      return item.window;
    }
  }
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPushButton(state, child, &isDefault) && isDefault) return child;
  }
  return nullptr;
}

void SendCommandFor(HWND box, HWND control, int fallbackId) {
  const int id = control != nullptr ? GetDlgCtrlID(control) : fallbackId;
  if (control == nullptr) control = GetDlgItem(box, fallbackId);
  SendMessageW(box, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(control));
}

// Enter presses the focused push button of the box, else its default push button, else
// stands for IDOK.
void PressEnter(HWND box, const DialogState& state) {
  HWND focus = GetFocus();
  bool isDefault = false;
  if (focus != nullptr && TopLevelOf(focus) == box && IsPushButton(state, focus, &isDefault)) {
    SendCommandFor(box, focus, IDOK);
    return;
  }
  SendCommandFor(box, DefaultPushButton(box, state), IDOK);
}

bool IsKeyMessage(UINT msg) {
  return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_CHAR;
}

// While a box is up, keys meant for it, for none, or for a window it disabled are its own.
bool KeyBelongsToBox(HWND box, HWND target) {
  if (target == nullptr) return true;
  HWND top = TopLevelOf(target);
  return top == box || !IsWindowEnabled(top);
}

// Handles Enter and Escape before dispatch, and drops keys aimed at disabled windows; true
// when the message was taken.
bool TakeDialogKey(HWND box, const DialogState& state, const MSG& msg) {
  if (!IsKeyMessage(msg.message) || !KeyBelongsToBox(box, msg.hwnd)) return false;
  const bool isChar = msg.message == WM_CHAR;
  const bool enter = msg.wParam == (isChar ? WPARAM{'\r'} : WPARAM{VK_RETURN});
  const bool escape = msg.wParam == (isChar ? WPARAM{0x1B} : WPARAM{VK_ESCAPE});
  if (!enter && !escape) return msg.hwnd == nullptr || TopLevelOf(msg.hwnd) != box;
  if (msg.message == WM_KEYDOWN) {
    if (enter) {
      PressEnter(box, state);
    } else {
      SendCommandFor(box, GetDlgItem(box, IDCANCEL), IDCANCEL);
    }
  }
  return true;
}

bool BoxIsLive(HWND box, HWND owner, const DialogState& state) {
  return !state.ended && IsWindow(box) && (owner == nullptr || IsWindow(owner));
}

}  // namespace

HWND TopLevelOf(HWND hwnd) {
  while (hwnd != nullptr && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD)) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) break;
    hwnd = parent;
  }
  return hwnd;
}

HWND CreateDialogWindow(HWND owner, DWORD style, DWORD exStyle, const RECT& screenRect,
                        LPCWSTR title, DLGPROC proc, HFONT font) {
  auto state = std::make_shared<DialogState>();
  state->proc = proc;
  state->font = font;
  LPCWSTR className = DialogClass();
  Dialogs().pending = state;
  const DWORD boxStyle = (style & ~(WS_VISIBLE | WS_CHILD | WS_DISABLED)) | WS_POPUP;
  HWND box = CreateWindowExW(exStyle | WS_EX_TOPMOST, className, title, boxStyle, screenRect.left,
                             screenRect.top, screenRect.right - screenRect.left,
                             screenRect.bottom - screenRect.top, owner, nullptr, nullptr, nullptr);
  Dialogs().pending.reset();
  if (box != nullptr && !FindState(box)) Dialogs().boxes.emplace(box, state);
  return box;
}

void DiscardDialogWindow(HWND box) {
  if (IsWindow(box)) DestroyWindow(box);
  Dialogs().boxes.erase(box);
}

void AddDialogItem(HWND box, HWND item, DialogItemKind kind) {
  if (auto state = FindState(box)) state->items.push_back({item, kind});
}

INT_PTR RunModalDialog(HWND box, HWND owner, LPARAM initParam) {
  std::shared_ptr<DialogState> state = FindState(box);
  if (!state) return -1;
  HWND ownerTop = owner != nullptr ? TopLevelOf(owner) : nullptr;
  HWND focusBefore = GetFocus();
  const bool disablesOwner = ownerTop != nullptr && IsWindowEnabled(ownerTop);
  if (disablesOwner) EnableWindow(ownerTop, FALSE);

  HWND firstTab = FirstTabStop(*state);
  const LRESULT wantsFocus =
      SendMessageW(box, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), initParam);
  if (wantsFocus && firstTab != nullptr && IsWindow(firstTab)) SetFocus(firstTab);
  if (BoxIsLive(box, ownerTop, *state)) ShowWindow(box, SW_SHOW);

  bool quit = false;
  int quitCode = 0;
  while (BoxIsLive(box, ownerTop, *state)) {
    MSG msg;
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      quit = true;
      quitCode = static_cast<int>(msg.wParam);
      break;
    }
    if (got == -1 || TakeDialogKey(box, *state, msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }

  // The owner is enabled again before the box goes, so that it becomes the active window.
  if (disablesOwner && IsWindow(ownerTop)) EnableWindow(ownerTop, TRUE);
  DiscardDialogWindow(box);
  if (focusBefore != nullptr && GetFocus() == nullptr && IsWindow(focusBefore)) {
    SetFocus(focusBefore);
  }
  // The loop that runs the whole program must see the quit too.
  if (quit) PostQuitMessage(quitCode);
  return state->ended ? state->result : 0;
}

}  // namespace handheld

BOOL EndDialog(HWND dialog, INT_PTR result) {
  auto& boxes = handheld::Dialogs().boxes;
  auto it = boxes.find(dialog);
  if (it == boxes.end()) return FALSE;
  it->second->ended = true;
  it->second->result = result;
  return TRUE;
}
