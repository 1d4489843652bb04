// The message box: the word-wrapped text and its buttons ("OK"; "OK" and "Cancel"; "Yes" and
// "No") in a modal box centred on the work area; its caption is the box's title, which the
// navigation bar shows while it is up. Escape answers as Cancel, as No, or as OK in a box with
// only OK.
#include <algorithm>

#include "handheld/screen.h"
#include "shell/dialog_manager.h"
#include "shell/shell_windows.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"

namespace handheld {
namespace {

// Lays the box out from top to bottom at a fixed width, so only the height of the wrapped text
// changes its size. MessageBoxW measures the text, creates the dialog window, keeps the reduced
// button type in its user data, adds the label and the buttons, then runs the modal loop and
// returns its result. MessageBoxProc reads that type back to turn a cancel into an answer the box
// offers. A window that cannot be created ends the call with 0.
constexpr int kBoxWidth = 220;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 56;
constexpr int kButtonHeight = 22;
constexpr int kTextToButton = 10;

struct BoxButton {
  int id;
  const char16_t* text;
};

BOOL MessageBoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_INITDIALOG) return TRUE;  // the focus goes to the first button
  if (msg != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  const UINT type = GetWindowLongW(box, GWL_USERDATA);
  if (id == IDCANCEL) {
    EndDialog(box, type == MB_OKCANCEL ? IDCANCEL : type == MB_YESNO ? IDNO : IDOK);
    return TRUE;
  }
  if (id == IDOK || id == IDYES || id == IDNO) {
    EndDialog(box, id);
    return TRUE;
  }
  return FALSE;
}

// DT_CALCRECT draws nothing and only grows the rectangle to the wrapped lines. The font's own line
// height is the lower limit, so an empty text still takes up one line.
int WrappedTextHeight(LPCWSTR text, HFONT font, int width) {
  const WindowDC screen(nullptr);
  HDC hdc = screen.dc();
  SelectObject(hdc, font);
  RECT r{0, 0, width, 0};
  DrawTextW(hdc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  TEXTMETRICW metrics{};
  GetTextMetricsW(hdc, &metrics);
  return std::max(static_cast<int>(r.bottom - r.top), static_cast<int>(metrics.tmHeight));
}

}  // namespace
}  // namespace handheld

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  using namespace handheld;
  if (text == nullptr) text = u"";
  if (caption == nullptr) caption = u"";
  HFONT font = ShellFont(ShellFontRole::MessageText);
  const int textWidth = kBoxWidth - 2 * kMargin;
  const int textHeight = WrappedTextHeight(text, font, textWidth);
  // With a text 30 pixels high, the buttons start at 8 + 30 + 10 = 48 and the box is 48 + 22 + 8 =
  // 78 high.
  const int buttonTop = kMargin + textHeight + kTextToButton;
  const int boxHeight = buttonTop + kButtonHeight + kMargin;

  const int workWidth = kWorkAreaRect.right - kWorkAreaRect.left;
  const int workHeight = kWorkAreaRect.bottom - kWorkAreaRect.top;
  RECT place{0, 0, kBoxWidth, boxHeight};
  // A box taller than the work area starts at its top edge instead of above it.
  OffsetRect(&place, kWorkAreaRect.left + (workWidth - kBoxWidth) / 2,
             kWorkAreaRect.top + std::max(0, (workHeight - boxHeight) / 2));
  HWND box = CreateDialogWindow(owner, WS_POPUP, 0, place, caption, MessageBoxProc, font);
  if (box == nullptr) return 0;

  // The mask drops the icon and default-button flags, since the comparisons here and in
  // MessageBoxProc need the bare type. Any type other than these two becomes a plain OK box.
  type &= MB_TYPEMASK;
  if (type != MB_OKCANCEL && type != MB_YESNO) type = MB_OK;
  SetWindowLongW(box, GWL_USERDATA, static_cast<LONG>(type));
  HWND label = CreateWindowExW(0, u"STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT, kMargin,
                               kMargin, textWidth, textHeight, box, nullptr, nullptr, nullptr);
  if (label == nullptr) {
    DiscardDialogWindow(box);
    return 0;
  }
  AddDialogItem(box, label, DialogItemKind::Other);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const BoxButton okOnly[] = {{IDOK, u"OK"}};
  const BoxButton okCancel[] = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
  const BoxButton yesNo[] = {{IDYES, u"Yes"}, {IDNO, u"No"}};
  const BoxButton* buttons = type == MB_OKCANCEL ? okCancel : type == MB_YESNO ? yesNo : okOnly;
  const int count = type == MB_OK ? 1 : 2;
  constexpr int kButtonGap = 12;
  // Two buttons make a row of 2 * 56 + 12 = 124, so they start at 48 and 116; a single one starts
  // at 82.
  const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  for (int i = 0; i < count; ++i) {
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // For a child window the menu argument is its identifier, which comes back in the low word of
    // WM_COMMAND.
    HWND button = CreateWindowExW(
        0, u"BUTTON", buttons[i].text, style,
        (kBoxWidth - rowWidth) / 2 + i * (kButtonWidth + kButtonGap), buttonTop, kButtonWidth,
        kButtonHeight, box, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(buttons[i].id)),
        nullptr, nullptr);
    if (button == nullptr) {
      DiscardDialogWindow(box);
      return 0;
    }
    AddDialogItem(box, button,
                  i == 0 ? DialogItemKind::DefaultPushButton : DialogItemKind::PushButton);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return static_cast<int>(RunModalDialog(box, owner, 0));
}
