// The grid of controls the sheet is made of: places, styles, tags, the colour hook and the
// view on the controls.
#include "app/grid/sheet_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sheet/control_tag.h"
#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/shell.h"
#include "scoring/edition_catalog.h"
#include "scoring/edition_marks.h"

namespace {

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLOREDIT) {
    return reinterpret_cast<LRESULT>(
        ApplyControlStyle(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class SheetControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    handheld::ResetPlatform();
    handheld::InstallShell();
    WNDCLASSW wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"SheetParent";
    RegisterClassW(&wc);
    parent_ = NewParent();
    brush_ = CreateSolidBrush(RGB(245, 245, 245));
  }
  static HWND NewParent() {
    return CreateWindowExW(0, u"SheetParent", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    DeleteObject(brush_);
    handheld::ResetPlatform();
  }

  // The children in creation order: five per row, then the sheet-wide controls.
  std::vector<HWND> Children() const { return Children(parent_); }
  static std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      children.push_back(c);
    }
    return children;
  }

  handheld::HeadlessScreen screen_;
  HWND parent_ = nullptr;
  HBRUSH brush_ = nullptr;
};

struct Expected {
  const char16_t* className;
  int x, width, height;
  DWORD extra;
};
constexpr Expected kRow[5] = {{u"STATIC", 5, 105, 20, 0},
                              {u"EDIT", 115, 45, 20, WS_BORDER},
                              {u"BUTTON", 164, 10, 20, 0},
                              {u"BUTTON", 178, 10, 20, 0},
                              {u"EDIT", 193, 40, 20, WS_BORDER}};

RECT ClientRect(HWND control, HWND parent) {
  RECT r;
  GetWindowRect(control, &r);
  RECT p;
  GetWindowRect(parent, &p);
  OffsetRect(&r, -p.left, -p.top);
  return r;
}

std::string Ascii(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

std::u16string TextOf(HWND control) {
  WCHAR text[128];
  const int n = GetWindowTextW(control, text, 128);
  return std::u16string(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

TEST_F(SheetControlsTest, DecathlonGridHasItsPlacesStylesAndTags) {
  CreateSheetControls(nullptr, parent_, kDecathlonEdition, brush_);
  const std::vector<HWND> children = Children();
  ASSERT_EQ(children.size(), 10u * 5 + 4);
  const int tops[10] = {10, 32, 54, 76, 98, 120, 142, 10, 32, 54};
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 5; ++column) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
      HWND control = children[static_cast<std::size_t>(row * 5 + column)];
      const RECT r = ClientRect(control, parent_);
      EXPECT_EQ(r.left, kRow[column].x);
      EXPECT_EQ(r.top, tops[row]);
      EXPECT_EQ(r.right - r.left, kRow[column].width);
      EXPECT_EQ(r.bottom - r.top, kRow[column].height);
      const DWORD rowStyle = row < 7 ? WS_CHILD | WS_VISIBLE : WS_CHILD;
      EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)),
                rowStyle | kRow[column].extra);
      const LONG tag = column == 2 ? 100 + row : column == 3 ? 200 + row : 0;
      EXPECT_EQ(GetWindowLongW(control, GWL_USERDATA), tag);
      EXPECT_EQ(GetDlgCtrlID(control), 0);
    }
  }
  const struct {
    const char16_t* text;
    RECT place;
    LONG tag;
  } sheetWide[4] = {{u"Total points:", {3, 167, 108, 185}, TAG_EMPHASIS},
                    {u"0", {115, 167, 185, 185}, TAG_EMPHASIS},
                    {u">", {211, 166, 231, 186}, TAG_PAGE_TOGGLE},
                    // The hint line, empty until there is something to tell.
                    {u"", {3, 190, 237, 220}, TAG_HINT}};
  for (int i = 0; i < 4; ++i) {
    HWND control = children[50 + static_cast<std::size_t>(i)];
    const RECT r = ClientRect(control, parent_);
    EXPECT_EQ(r.left, sheetWide[i].place.left);
    EXPECT_EQ(r.top, sheetWide[i].place.top);
    EXPECT_EQ(r.right, sheetWide[i].place.right);
    EXPECT_EQ(r.bottom, sheetWide[i].place.bottom);
    EXPECT_EQ(GetWindowLongW(control, GWL_USERDATA), sheetWide[i].tag);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)), WS_CHILD | WS_VISIBLE);
    WCHAR text[32];
    GetWindowTextW(control, text, 32);
    EXPECT_EQ(std::u16string(text), sheetWide[i].text);
  }
}

TEST_F(SheetControlsTest, HeptathlonGridHasSevenVisibleRowsAndNoToggle) {
  CreateSheetControls(nullptr, parent_, kHeptathlonEdition, brush_);
  const std::vector<HWND> children = Children();
  ASSERT_EQ(children.size(), 7u * 5 + 3);  // the rows, the total and the hint line
  for (HWND control : children) {
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_NE(GetWindowLongW(control, GWL_USERDATA), TAG_PAGE_TOGGLE);
  }
  SheetControlsView().SetToggleCaption("<");  // no toggle: nothing to change, no harm
}

TEST_F(SheetControlsTest, HookStylesByTagAndTreatsOtherTagsAsPlain) {
  CreateSheetControls(nullptr, parent_, kDecathlonEdition, brush_);
  const std::vector<HWND> children = Children();
  const struct {
    HWND control;
    COLORREF colour;
  } cases[] = {{children[0], RGB(0, 0, 0)},      // a label, tag 0
               {children[50], RGB(0, 0, 195)},   // "Total points:", tag 1
               {children[52], RGB(0, 0, 0)},     // the toggle, tag 300
               {children[3], RGB(0, 0, 0)},      // a to-points button, tag 200
               {children[53], RGB(176, 0, 0)}};  // the hint line, tag 2, in the plain face
  for (const auto& c : cases) {
    HDC dc = GetDC(parent_);
    SetBkMode(dc, OPAQUE);
    EXPECT_EQ(ApplyControlStyle(dc, c.control), brush_);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), c.colour);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    EXPECT_EQ(metrics.tmHeight, c.colour == RGB(0, 0, 195) ? 16 : 12);
    ReleaseDC(parent_, dc);
  }
}

TEST_F(SheetControlsTest, ViewReadsAndWritesWholeTextsAndShowsRows) {
  CreateSheetControls(nullptr, parent_, kDecathlonEdition, brush_);
  SheetView& view = SheetControlsView();
  EXPECT_EQ(view.CellText(0, ColLabel), "100 m (sec)");
  EXPECT_EQ(view.CellText(9, ColLabel), "1500 m (sec)");
  EXPECT_EQ(view.CellText(3, ColPoints), "");
  const std::string longText(300, '7');
  view.SetCellText(3, ColPoints, longText);
  EXPECT_EQ(view.CellText(3, ColPoints), longText);
  // The view speaks UTF-8, the controls hold UTF-16: every character comes back as it went in.
  view.SetCellText(2, ColPerformance, "caf\u00e9 \u4e2d \U0001F3C3");
  EXPECT_EQ(view.CellText(2, ColPerformance), "caf\u00e9 \u4e2d \U0001F3C3");
  view.SetTotalText("1234");
  EXPECT_EQ(view.TotalText(), "1234");
  HWND label8 = Children()[8 * 5];
  view.ShowRow(8, true);
  EXPECT_TRUE(IsWindowVisible(label8));
  view.ShowRow(8, false);
  EXPECT_FALSE(IsWindowVisible(label8));
  EXPECT_EQ(view.CellText(8, ColLabel), "Javelin Throw (ft)") << "hiding keeps the texts";
  view.SetHintText("7,80: a comma for the decimal point");
  EXPECT_EQ(Ascii(TextOf(Children()[53])), "7,80: a comma for the decimal point");
  // Rows outside the sheet are no cells at all.
  view.SetCellText(10, ColPoints, "1");
  EXPECT_EQ(view.CellText(-1, ColPoints), "");
}

// The width of a text in the font the colour hook gives the control.
int TextWidthIn(HWND control, const std::u16string& text) {
  HDC dc = GetDC(control);
  ApplyControlStyle(dc, control);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ReleaseDC(control, dc);
  return size.cx;
}

int ClientWidth(HWND control) {
  RECT r;
  GetClientRect(control, &r);
  return r.right - r.left;
}

// Types a text into an edit cell as the keypad does, one character at a time; the cell refuses
// what it has no room for.
std::u16string Typed(HWND edit, const std::u16string& text) {
  SetWindowTextW(edit, u"");
  for (char16_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
  WCHAR held[64] = {};
  GetWindowTextW(edit, held, 64);
  return held;
}

// In the programs that show marks to the hundredth and the quarter inch, every row shows its
// texts whole: the label, the widest mark needed for 0 to 1400 points (also typed in by hand),
// and four-digit points; and the row's controls stand apart, on the screen.
TEST_F(SheetControlsTest, WideMarksRowsShowTheirWholeTexts) {
  constexpr int kFrame = 2 * (1 + 1);  // an edit's border and its text margin, either side
  int editions = 0;
  for (const CatalogEntry& entry : EditionCatalog()) {
    const Edition& edition = *entry.edition;
    if (edition.rowLayout != RowLayout::WideMarks) continue;
    ++editions;
    const HWND parent = NewParent();
    CreateSheetControls(nullptr, parent, edition, brush_);
    const std::vector<HWND> children = Children(parent);
    for (int row = 0; row < edition.eventCount; ++row) {
      SCOPED_TRACE(testing::Message() << entry.program << " row " << row);
      const HWND* cells = &children[static_cast<std::size_t>(row * 5)];
      for (int column = 0; column < 5; ++column) {
        const RECT r = ClientRect(cells[column], parent);
        EXPECT_GE(r.left, column == 0 ? 0 : ClientRect(cells[column - 1], parent).right + 1);
        EXPECT_LE(r.right, 240);
      }
      const EventSpec& spec = edition.events[row];
      EXPECT_LE(TextWidthIn(cells[ColLabel], spec.label), ClientWidth(cells[ColLabel]));

      std::u16string widest;
      int widestWidth = 0;
      for (int points = 0; points <= 1400; ++points) {
        const std::string mark = MarkNeeded(edition, spec, points);  // ASCII
        const std::u16string text(mark.begin(), mark.end());
        const int width = TextWidthIn(cells[ColPerformance], text);
        if (width > widestWidth) {
          widest = text;
          widestWidth = width;
        }
      }
      EXPECT_LE(widestWidth, ClientWidth(cells[ColPerformance]) - kFrame)
          << Ascii(widest) << " is " << widestWidth << " pixels wide";
      EXPECT_EQ(Ascii(Typed(cells[ColPerformance], widest)), Ascii(widest));
      EXPECT_EQ(Typed(cells[ColPoints], u"1400"), u"1400");
    }
    DestroyWindow(parent);
  }
  EXPECT_EQ(editions, 8);
}

}  // namespace
