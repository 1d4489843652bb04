// The message box: the word-wrapped text and an "OK" button in a modal box centred on the
// work area; its caption is the box's title, which the navigation bar shows while it is up.
#include <algorithm>

#include "handheld/screen.h"
#include "shell/dialog_manager.h"
#include "shell/shell_windows.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"

namespace handheld {
namespace {

constexpr int kBoxWidth = 220;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 56;
constexpr int kButtonHeight = 22;
constexpr int kTextToButton = 10;

BOOL MessageBoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_INITDIALOG) return TRUE;  // the focus goes to OK
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(box, IDOK);
    return TRUE;
  }
  return FALSE;
}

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

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT /*type: OK only*/) {
  using namespace handheld;
  if (text == nullptr) text = u"";
  if (caption == nullptr) caption = u"";
  HFONT font = ShellFont(ShellFontRole::MessageText);
  const int textWidth = kBoxWidth - 2 * kMargin;
  const int textHeight = WrappedTextHeight(text, font, textWidth);
  const int buttonTop = kMargin + textHeight + kTextToButton;
  const int boxHeight = buttonTop + kButtonHeight + kMargin;

  const int workWidth = kWorkAreaRect.right - kWorkAreaRect.left;
  const int workHeight = kWorkAreaRect.bottom - kWorkAreaRect.top;
  RECT place{0, 0, kBoxWidth, boxHeight};
  OffsetRect(&place, kWorkAreaRect.left + (workWidth - kBoxWidth) / 2,
             kWorkAreaRect.top + std::max(0, (workHeight - boxHeight) / 2));
  HWND box = CreateDialogWindow(owner, WS_POPUP, 0, place, caption, MessageBoxProc, font);
  if (box == nullptr) return 0;

  HWND label = CreateWindowExW(0, u"STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT, kMargin,
                               kMargin, textWidth, textHeight, box, nullptr, nullptr, nullptr);
  HWND ok =
      CreateWindowExW(0, u"BUTTON", u"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                      (kBoxWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight, box,
                      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IDOK)), nullptr, nullptr);
  if (label == nullptr || ok == nullptr) {
    DiscardDialogWindow(box);
    return 0;
  }
  AddDialogItem(box, label, DialogItemKind::Other);
  AddDialogItem(box, ok, DialogItemKind::DefaultPushButton);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return static_cast<int>(RunModalDialog(box, owner, 0));
}
