// Creation of the sheet's controls, fonts and colours, and the colour hook.
#include "app/grid/sheet_controls.h"

#include "app/grid/sheet_layout.h"
#include "app/sheet/control_tag.h"
#include "aygshell.h"
#include "handheld/utf8.h"

namespace {

// Builds the sheet's windows from an edition and its layout, then lets callers read, write, show
// and find them by row and column. CreateSheetControls has to run first: it fills the handles,
// fonts, colours and row count that the other functions share. Sheet text passes through
// ControlsView, which converts between UTF-8 and UTF-16 at the window calls. The user data set on
// a control at creation later picks its font and colour in ApplyControlStyle.
constexpr int kMaxRows = 10;
// The five row columns, then total label, total value, toggle and the hint line.
constexpr int kColumns = 9;
constexpr int kColTotalLabel = 5;
constexpr int kColTotalValue = 6;
constexpr int kColPageToggle = 7;
constexpr int kColHint = 8;

// SheetControls[column][row]; the sheet-wide controls sit in row 0 of columns 5 to 8.
HWND SheetControls[kColumns][kMaxRows];
// By tag: plain, emphasis, hint.
HFONT SheetFonts[3];
COLORREF SheetColors[3];
// Borrowed from the caller of CreateSheetControls, so it has to outlive the controls drawn with
// it.
HBRUSH SheetBackground;
int SheetRowCount;
HWND SheetWindow;
// The hint shown, and whether it stands in the navigation bar, where the keypad cannot hide it.
std::u16string HintText;
bool HintAboveKeypad;

// `faceName` has to fit LOGFONTW's 32-character field together with its terminator.
HFONT CreateSheetFont(LONG height, LONG weight, const WCHAR* faceName) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  wcscpy(font.lfFaceName, faceName);
  return CreateFontIndirectW(&font);
}

HWND CreateControl(HINSTANCE instance, HWND parent, const WCHAR* className, const WCHAR* text,
                   DWORD style, int x, int y, int width, int height) {
  return CreateWindowExW(0, className, text, style, x, y, width, height, parent, nullptr, instance,
                         nullptr);
}

std::u16string ControlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  if (length <= 0) return {};
  // GetWindowTextW counts the terminator in its limit, so three characters need a buffer of four;
  // the resize below drops the terminator again.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

// Until the controls are made the count is 0, so no row passes and cell reads give an empty
// string.
bool ValidRow(int row) {
  return row >= 0 && row < SheetRowCount;
}

// The controls hold the platform's UTF-16; the sheet reads and writes UTF-8.
std::string ControlTextUtf8(HWND control) {
  return handheld::Utf8FromUtf16(ControlText(control));
}

void SetControlText(HWND control, std::string_view text) {
  SetWindowTextW(control, handheld::Utf16FromUtf8(text).c_str());
}

class ControlsView final : public SheetView {
 public:
  std::string CellText(int row, SheetColumn column) const override {
    return ValidRow(row) ? ControlTextUtf8(SheetControls[column][row]) : std::string();
  }
  void SetCellText(int row, SheetColumn column, const std::string& text) override {
    if (ValidRow(row)) SetControlText(SheetControls[column][row], text);
  }
  std::string TotalText() const override {
    return ControlTextUtf8(SheetControls[kColTotalValue][0]);
  }
  void SetTotalText(const std::string& text) override {
    SetControlText(SheetControls[kColTotalValue][0], text);
  }
  // Rows of different pages can share a place on the screen, so a page change has to hide the old
  // row as well as show the new one.
  void ShowRow(int row, bool shown) override {
    if (!ValidRow(row)) return;
    for (int column = ColLabel; column <= ColPoints; ++column) {
      ShowWindow(SheetControls[column][row], shown ? SW_SHOW : SW_HIDE);
    }
  }
  void SetToggleCaption(const std::string& text) override {
    SetControlText(SheetControls[kColPageToggle][0], text);
  }
  void SetHintText(const std::string& text) override {
    HintText = handheld::Utf16FromUtf8(text);
    SetWindowTextW(SheetControls[kColHint][0], HintText.c_str());
    if (HintAboveKeypad) {
      SHSetNavBarText(SheetWindow, HintText.empty() ? nullptr : HintText.c_str());
    }
  }
};

ControlsView View;

}  // namespace

void CreateSheetControls(HINSTANCE instance, HWND mainWindow, const Edition& edition,
                         HBRUSH background) {
  // An edition without a page toggle leaves that slot null.
  for (auto& column : SheetControls) {
    for (HWND& control : column) control = nullptr;
  }
  SheetFonts[TAG_PLAIN] = CreateSheetFont(12, FW_NORMAL, u"San Serif");
  SheetFonts[TAG_EMPHASIS] = CreateSheetFont(16, FW_BOLD, u"Arial");
  SheetColors[TAG_PLAIN] = RGB(0, 0, 0);
  SheetColors[TAG_EMPHASIS] = RGB(0, 0, 195);
  // Shares the plain font's handle, so this line has to follow that font's creation.
  SheetFonts[TAG_HINT] = SheetFonts[TAG_PLAIN];
  SheetColors[TAG_HINT] = RGB(176, 0, 0);
  SheetWindow = mainWindow;
  HintText.clear();
  HintAboveKeypad = false;
  SheetBackground = background;
  // The table has ten rows: an edition of 7 events gets 7, one of 12 would get 10.
  SheetRowCount = edition.eventCount < kMaxRows ? edition.eventCount : kMaxRows;
  const SheetLayout& layout = LayoutOf(edition.rowLayout);

  for (int row = 0; row < SheetRowCount; ++row) {
    // With five rows to a page, row 6 takes slot 1 and y = 10 + 22 * 1 = 32, the place of row 1,
    // and starts hidden.
    const int y = RowTop(row, edition.rowsPerPage);
    const DWORD style = RowStyle(row, edition.rowsPerPage);
    for (int column = ColLabel; column <= ColPoints; ++column) {
      const ControlPlace& place = layout.row[column];
      const WCHAR* text = column == ColLabel ? edition.events[row].label : nullptr;
      SheetControls[column][row] =
          CreateControl(instance, mainWindow, place.className, text, style | place.extraStyle,
                        place.x, y, place.width, place.height);
    }
    // The tag carries the row: base + 3 for row 3. Labels and edit cells get no tag, and
    // ApplyControlStyle draws them plain.
    SetWindowLongW(SheetControls[ColToPerformance][row], GWL_USERDATA,
                   TAG_TO_PERFORMANCE_BASE + row);
    SetWindowLongW(SheetControls[ColToPoints][row], GWL_USERDATA, TAG_TO_POINTS_BASE + row);
  }

  const DWORD shown = WS_CHILD | WS_VISIBLE;
  SheetControls[kColTotalLabel][0] =
      CreateControl(instance, mainWindow, u"STATIC", u"Total points:", shown, 3, 167, 105, 18);
  SheetControls[kColTotalValue][0] =
      CreateControl(instance, mainWindow, u"STATIC", u"0", shown, layout.totalValueX, 167, 70, 18);
  if (edition.hasPageToggle) {
    SheetControls[kColPageToggle][0] = CreateControl(instance, mainWindow, u"BUTTON", u">", shown,
                                                     layout.pageToggleX, 166, 20, 20);
  }

  // Two lines under the total, empty (and so not to be seen) until there is something to tell.
  SheetControls[kColHint][0] =
      CreateControl(instance, mainWindow, u"STATIC", u"", shown, 3, 190, 234, 30);

  SetWindowLongW(SheetControls[kColTotalLabel][0], GWL_USERDATA, TAG_EMPHASIS);
  SetWindowLongW(SheetControls[kColTotalValue][0], GWL_USERDATA, TAG_EMPHASIS);
  if (edition.hasPageToggle) {
    SetWindowLongW(SheetControls[kColPageToggle][0], GWL_USERDATA, TAG_PAGE_TOGGLE);
  }
  SetWindowLongW(SheetControls[kColHint][0], GWL_USERDATA, TAG_HINT);
}

// The static control keeps its text throughout, so lowering the keypad needs no more than a reset
// of the bar. The flag changes even when the hint is empty, so that a later SetHintText also
// reaches the bar.
void PlaceHintAboveKeypad(bool keypadUp) {
  if (HintAboveKeypad == keypadUp) return;
  HintAboveKeypad = keypadUp;
  const bool inBar = keypadUp && !HintText.empty();
  SHSetNavBarText(SheetWindow, inBar ? HintText.c_str() : nullptr);
}

HBRUSH ApplyControlStyle(HDC dc, HWND control) {
  // Only tags 0 to 2 name a style; anything else is drawn as plain text.
  const LONG tag = GetWindowLongW(control, GWL_USERDATA);
  // The font and colour tables have three entries, so a row button's tag must not become an index.
  const int style = tag == TAG_EMPHASIS || tag == TAG_HINT ? tag : TAG_PLAIN;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, SheetColors[style]);
  SelectObject(dc, SheetFonts[style]);
  return SheetBackground;
}

// Compares handles over the two edit columns, so labels and buttons are not found. On false, `row`
// and `column` keep their old values; test the result before using them.
bool FindSheetCell(HWND control, int* row, SheetColumn* column) {
  if (control == nullptr) return false;
  for (int r = 0; r < SheetRowCount; ++r) {
    for (const SheetColumn c : {ColPerformance, ColPoints}) {
      if (SheetControls[c][r] != control) continue;
      *row = r;
      *column = c;
      return true;
    }
  }
  return false;
}

// The column is checked too, because the same table holds the sheet-wide controls: column 5 with
// row 0 would give the total label.
HWND SheetCell(int row, SheetColumn column) {
  return ValidRow(row) && column >= ColLabel && column <= ColPoints ? SheetControls[column][row]
                                                                    : nullptr;
}

SheetView& SheetControlsView() {
  return View;
}
