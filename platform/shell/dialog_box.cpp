// Modal boxes built from an in-memory dialog template: dialog units from the template's font,
// the items in template order, then the dialog manager's modal loop.
#include <algorithm>
#include <memory>
#include <string>

#include "handheld/screen.h"
#include "resources/resource_formats.h"
#include "resources/resource_ids.h"
#include "shell/dialog_manager.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "window/dc_scopes.h"

namespace handheld {
namespace {

// Turns the template behind a pointer into a running modal box, giving -1 when the template cannot
// be found or parsed or a window cannot be created. The font is settled first, because
// MeasureDialogBase derives the size of a dialog unit from it, and PlaceBox and CreateItems both
// scale by that result. The box is created before its items, which need it as their parent. One
// font handle serves the measuring, the box and its controls, and DialogBoxIndirectParamW holds it
// until the modal loop has returned.
struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using OwnedFont = std::unique_ptr<HFONT__, FontDeleter>;

// Rounds like the platform's MulDiv.
int ScaleRounded(int value, int numerator, int denominator) {
  // Widened before multiplying, so the product of two ints cannot overflow.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  // Division truncates toward zero, so half is added away from zero: -7 * 6 / 4 gives (-42 - 2) /
  // 4 = -11. This needs a positive denominator.
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// Null without DS_SETFONT or when creation fails; the caller then falls back to the system font.
// The negative height asks for character height rather than cell height: 9 points give -12.
OwnedFont CreateTemplateFont(const DialogTemplateInfo& info) {
  if (!(info.style & DS_SETFONT)) return nullptr;
  LOGFONTW lf{};
  // Points at 96 dots per inch.
  lf.lfHeight = -ScaleRounded(info.pointSize, 96, 72);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  // Longer names are cut to leave the last unit zero, as the terminator.
  const std::size_t length = std::min<std::size_t>(info.faceName.size(), LF_FACESIZE - 1);
  std::copy_n(info.faceName.begin(), length, lf.lfFaceName);
  return OwnedFont(CreateFontIndirectW(&lf));
}

// The pixels that span 4 horizontal and 8 vertical dialog units.
struct DialogBase {
  int x = 1;
  int y = 1;
};

// baseX: the average width of the Latin letters in the dialog font; baseY: its height.
DialogBase MeasureDialogBase(HFONT font) {
  const WindowDC screen(nullptr);
  HDC hdc = screen.dc();
  // Both measurements below read the font selected here.
  SelectObject(hdc, font);
  static constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{};
  GetTextExtentPoint32W(hdc, kLetters, 52, &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(hdc, &metrics);
  // Adding 26, half of 52, rounds the average: 338 pixels give 364 / 52 = 7. The lower bound of 1
  // keeps boxes from collapsing to nothing.
  return {std::max(1, static_cast<int>((extent.cx + 26) / 52)),
          std::max(1, static_cast<int>(metrics.tmHeight))};
}

// Sizes are scaled apart from positions, so equal cx values give equal widths wherever the items
// stand.
RECT ToPixels(const DialogBase& base, int x, int y, int cx, int cy) {
  const int left = ScaleRounded(x, base.x, 4);
  const int top = ScaleRounded(y, base.y, 8);
  return {left, top, left + ScaleRounded(cx, base.x, 4), top + ScaleRounded(cy, base.y, 8)};
}

// A box lies between the navigation bar and the menu bar; one larger than that room is cut to
// it, and its items are clipped by it.
RECT PlaceBox(const DialogTemplateInfo& info, const DialogBase& base, HWND owner) {
  const RECT& area = kBoxAreaRect;
  RECT box = ToPixels(base, info.x, info.y, info.cx, info.cy);
  const int width = std::min<int>(box.right - box.left, area.right - area.left);
  const int height = std::min<int>(box.bottom - box.top, area.bottom - area.top);
  POINT origin{box.left, box.top};
  // Centring ignores the template's x and y; otherwise they count from the owner's client area or,
  // without an owner, from the box area.
  if (info.style & DS_CENTER) {
    origin = POINT{area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2};
  } else if (owner != nullptr) {
    ClientToScreen(owner, &origin);
  } else {
    origin = POINT{origin.x + area.left, origin.y + area.top};
  }
  // The size was capped first, so the upper bound is never below the lower one, as std::clamp
  // requires.
  origin.x = std::clamp<LONG>(origin.x, area.left, area.right - width);
  origin.y = std::clamp<LONG>(origin.y, area.top, area.bottom - height);
  return RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}

// For a named class the pointer refers into the item, which must outlive its use.
LPCWSTR ItemClassName(const DialogItemTemplate& item) {
  switch (item.classAtom) {
    case kButtonClassAtom:
      return u"BUTTON";
    case kEditClassAtom:
      return u"EDIT";
    case kStaticClassAtom:
      return u"STATIC";
    case 0:
      return item.className.c_str();
    default:
      return nullptr;  // the layer has no list box, scroll bar or combo box
  }
}

// A button counts whether given by atom or by name; types such as check boxes become Other.
DialogItemKind KindOf(const DialogItemTemplate& item) {
  const bool isButton = item.classAtom == kButtonClassAtom ||
                        (item.classAtom == 0 && SameClassName(item.className, u"BUTTON"));
  if (!isButton) return DialogItemKind::Other;
  switch (item.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
      return DialogItemKind::PushButton;
    case BS_DEFPUSHBUTTON:
      return DialogItemKind::DefaultPushButton;
    default:
      return DialogItemKind::Other;
  }
}

// Stops at the first item that fails and leaves the earlier controls in the box, for the caller to
// discard.
bool CreateItems(HWND box, HINSTANCE instance, const DialogTemplateInfo& info,
                 const DialogBase& base, HFONT font) {
  for (const DialogItemTemplate& item : info.items) {
    LPCWSTR className = ItemClassName(item);
    if (className == nullptr) return false;
    const RECT r = ToPixels(base, item.x, item.y, item.cx, item.cy);
    // An ordinal title travels as a number in the pointer, not as text.
    LPCWSTR name = item.titleIsOrdinal ? MAKEINTRESOURCE(item.titleOrdinal) : item.title.c_str();
    void* creationData =
        item.creationData.empty() ? nullptr : const_cast<std::uint8_t*>(item.creationData.data());
    HWND control = CreateWindowExW(item.exStyle, className, name, item.style | WS_CHILD, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, box,
                                   reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)),
                                   instance, creationData);
    if (control == nullptr) return false;
    AddDialogItem(box, control, KindOf(item));
    if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return true;
}

}  // namespace

}  // namespace handheld

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam) {
  using namespace handheld;
  if (dialogTemplate == nullptr) return -1;
  // The call carries no length, so the resource holding the address supplies the end; a template
  // outside the instance's resources gives -1.
  const auto bytes = ResourceBytesFrom(instance, dialogTemplate);
  if (!bytes) return -1;
  const auto info = ReadDialogTemplate(*bytes);
  if (!info) return -1;

  OwnedFont ownFont = CreateTemplateFont(*info);
  // The stock font stays outside ownFont, so it is not deleted here.
  HFONT font = ownFont ? ownFont.get() : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  const DialogBase base = MeasureDialogBase(font);
  const RECT place = PlaceBox(*info, base, owner);
  HWND box = CreateDialogWindow(owner, info->style, info->exStyle, place, info->title.c_str(),
                                dialogProc, font);
  if (box == nullptr) return -1;
  if (!CreateItems(box, instance, *info, base, font)) {
    DiscardDialogWindow(box);
    return -1;
  }
  // The box and its items are gone before the font is deleted.
  return RunModalDialog(box, owner, initParam);
}
