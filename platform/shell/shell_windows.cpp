// Classes and fonts of the shell's own windows.
#include "shell/shell_windows.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/ui_state.h"
#include "handheld/screen.h"
#include "window/dc_scopes.h"

namespace handheld {

LPCWSTR ShellClass(LPCWSTR name, WNDPROC proc) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  // Fails harmlessly when the class is already registered.
  RegisterClassW(&wc);
  return name;
}

namespace {

struct FontSpec {
  LONG height;
  LONG weight;
};

FontSpec SpecOf(ShellFontRole role) {
  switch (role) {
    case ShellFontRole::Title:
      return {-13, FW_BOLD};
    case ShellFontRole::Menu:
      return {-12, FW_NORMAL};
    case ShellFontRole::Keypad:
      return {-14, FW_BOLD};
    case ShellFontRole::MessageText:
      return {-12, FW_NORMAL};
  }
  return {-12, FW_NORMAL};
}

HFONT CreateShellFont(ShellFontRole role) {
  const FontSpec spec = SpecOf(role);
  LOGFONTW lf{};
  lf.lfHeight = spec.height;
  lf.lfWeight = spec.weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  constexpr std::u16string_view kFace = u"Tahoma";
  std::copy(kFace.begin(), kFace.end(), lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

// The shell's fonts live in the UI state with the GDI objects, and go with them at a reset.
struct ShellFonts {
  std::array<HFONT, 4> fonts{};
};

}  // namespace

HFONT ShellFont(ShellFontRole role) {
  HFONT& font = Ui().Get<ShellFonts>().fonts[static_cast<std::size_t>(role)];
  LOGFONTW probe;
  // Recreated if the drawing layer no longer knows the handle (a caller deleted it).
  if (font == nullptr || GetObjectW(font, sizeof probe, &probe) == 0) font = CreateShellFont(role);
  return font;
}

void FillSolid(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

int TextWidth(HFONT font, const std::u16string& text) {
  const WindowDC screen(nullptr);
  HDC hdc = screen.dc();
  SelectObject(hdc, font);
  SIZE extent{};
  GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

void DrawLabel(HDC hdc, HFONT font, COLORREF color, const std::u16string& text, RECT rect,
               UINT format) {
  HGDIOBJ previous = SelectObject(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, color);
  DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &rect,
            format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(hdc, previous);
}

}  // namespace handheld
