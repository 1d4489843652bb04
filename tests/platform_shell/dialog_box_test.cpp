// Modal boxes from templates: built in dialog units of their font and centred above the menu
// bar, a modal loop that keeps the owner disabled, WM_INITDIALOG and its focus rule, Enter and
// Escape, and the ways a box ends.
#include <algorithm>
#include <string_view>
#include <vector>

#include "handheld/screen.h"
#include "tests/platform_shell/shell_fixture.h"
#include "tests/platform_shell/shell_resources.h"

namespace shell_test {
namespace {

struct DialogRecord {
  HWND box = nullptr;
  HWND initFocusItem = nullptr;
  int initFocusId = 0;
  LPARAM initParam = 0;
  std::vector<WORD> clicks;        // ids of WM_COMMAND with notification 0, in order
  std::vector<HWND> focusAtClick;  // GetFocus() at each of them
  std::vector<bool> ownerEnabledAtClick;
  HWND owner = nullptr;
};

DialogRecord record;
BOOL initResult = FALSE;
// The dialog ends on the click with this id (or on the nth click when endOnCount is set).
WORD endOnId = IDOK;
std::size_t endOnCount = 0;
// Run from WM_INITDIALOG when set.
void (*onInit)(HWND box) = nullptr;

BOOL RecordingProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    record.box = box;
    record.initFocusItem = reinterpret_cast<HWND>(wParam);
    record.initFocusId = GetDlgCtrlID(record.initFocusItem);
    record.initParam = lParam;
    if (onInit != nullptr) onInit(box);
    return initResult;
  }
  if (msg == WM_USER) {
    DestroyWindow(box);
    return TRUE;
  }
  if (msg == WM_COMMAND && HIWORD(wParam) == 0) {
    record.clicks.push_back(LOWORD(wParam));
    record.focusAtClick.push_back(GetFocus());
    record.ownerEnabledAtClick.push_back(IsWindowEnabled(record.owner) != FALSE);
    const bool ends =
        endOnCount != 0 ? record.clicks.size() == endOnCount : LOWORD(wParam) == endOnId;
    if (ends) EndDialog(box, 100 + LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

class DialogBoxTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    record = DialogRecord{};
    record.owner = owner_;
    initResult = FALSE;
    endOnId = IDOK;
    endOnCount = 0;
    onInit = nullptr;
  }
  INT_PTR Show(WORD id, LPARAM initParam = 0) {
    return DialogBoxIndirectParamW(ShellInstance(),
                                   static_cast<LPCDLGTEMPLATEW>(DialogTemplate(id)), owner_,
                                   RecordingProc, initParam);
  }
};

TEST_F(DialogBoxTest, ClosesOnlyOnOkWhileTheOwnerStaysDisabled) {
  INT_PTR result = 0;
  RunModal([&] { result = Show(kAboutId, 77); },
           [&](ModalDriver& d) {
             d.Key(VK_ESCAPE);  // IDCANCEL, which the procedure ignores
             const BoxProbe probe = Probe();
             ASSERT_TRUE(probe.seen) << "the owner kept painting under the box";
             EXPECT_FALSE(probe.ownerEnabled);
             d.TapCentre(probe.Item(IDOK));
           });
  EXPECT_EQ(result, 100 + IDOK);
  EXPECT_EQ(record.clicks, (std::vector<WORD>{IDCANCEL, IDOK}));
  EXPECT_EQ(record.ownerEnabledAtClick, (std::vector<bool>{false, false}));
  EXPECT_EQ(record.initParam, 77);
  EXPECT_FALSE(IsWindow(record.box));
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(GetActiveWindow(), owner_);
}

// WM_INITDIALOG's answer decides whether the first tab stop gets the focus; Enter then presses
// the focused push button, or stands for IDOK when nothing in the box has the focus.
TEST_F(DialogBoxTest, InitialFocusFollowsTheAnswerToInitDialog) {
  for (BOOL answer : {TRUE, FALSE}) {
    SCOPED_TRACE(answer);
    record = DialogRecord{};
    record.owner = owner_;
    initResult = answer;
    INT_PTR result = 0;
    RunModal([&] { result = Show(kAboutId); },
             [&](ModalDriver& d) {
               d.Key(VK_ESCAPE);
               d.Key(VK_RETURN);
             });
    EXPECT_EQ(result, 100 + IDOK);
    ASSERT_EQ(record.clicks, (std::vector<WORD>{IDCANCEL, IDOK}));
    HWND ok = record.initFocusItem;
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(record.focusAtClick[0], answer ? ok : nullptr);
  }
}

TEST_F(DialogBoxTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
  endOnCount = 3;
  initResult = TRUE;
  INT_PTR result = 0;
  RunModal([&] { result = Show(kFormId, 5); },
           [&](ModalDriver& d) {
             d.Key(VK_RETURN);  // the edit has the focus: the default button, Apply
             d.TapCentre(Probe().Item(IDCANCEL));  // Cancel takes the focus
             d.Key(VK_RETURN);                     // the focused button, not the default one
           });
  EXPECT_EQ(record.clicks, (std::vector<WORD>{20, IDCANCEL, IDCANCEL}));
  EXPECT_EQ(result, 100 + IDCANCEL);
  EXPECT_EQ(record.initFocusId, 10) << "the edit is the first tab stop";
  EXPECT_EQ(record.focusAtClick[0], record.initFocusItem);
  EXPECT_EQ(record.initParam, 5);
}

int Scaled(int value, int numerator, int denominator) {
  return (value * numerator + denominator / 2) / denominator;
}

// Dialog units of Arial 8 (11 pixels high at 96 dpi), measured as the platform measures them.
POINT DialogBase() {
  LOGFONTW lf{};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  std::u16string_view face = u"Arial";
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  HFONT font = CreateFontIndirectW(&lf);
  HDC hdc = GetDC(nullptr);
  SelectObject(hdc, font);
  SIZE extent{};
  GetTextExtentPoint32W(hdc, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(hdc, &metrics);
  ReleaseDC(nullptr, hdc);
  DeleteObject(font);
  return POINT{(extent.cx + 26) / 52, metrics.tmHeight};
}

struct Layout {
  RECT box{};
  RECT ok{};
  RECT picture{};
  bool visibleAtInit = true;
  HFONT boxFont = nullptr;
  HFONT okFont = nullptr;
};
Layout layout;

void RecordLayoutAndEnd(HWND box) {
  GetWindowRect(box, &layout.box);
  GetWindowRect(GetDlgItem(box, IDOK), &layout.ok);
  for (HWND item = GetWindow(box, GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT)) {
    if (item != GetDlgItem(box, IDOK)) GetWindowRect(item, &layout.picture);
  }
  layout.visibleAtInit = IsWindowVisible(box) != FALSE;
  layout.boxFont = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
  layout.okFont = reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(box, IDOK), WM_GETFONT, 0, 0));
  EndDialog(box, 9);
}

TEST_F(DialogBoxTest, BoxAndItemsAreLaidOutInDialogUnitsOfTheTemplateFont) {
  layout = Layout{};
  onInit = RecordLayoutAndEnd;
  EXPECT_EQ(Show(kAboutId), 9) << "EndDialog inside WM_INITDIALOG ends the box at once";
  EXPECT_FALSE(layout.visibleAtInit);
  EXPECT_FALSE(IsWindow(record.box));
  EXPECT_TRUE(IsWindowEnabled(owner_));

  const POINT base = DialogBase();
  // Centred between the navigation bar and the menu bar (y 26 to 294), and cut to that room.
  const int width = std::min(Scaled(160, base.x, 4), 240);
  const int height = std::min(Scaled(183, base.y, 8), 294 - 26);
  EXPECT_EQ(layout.box.right - layout.box.left, width);
  EXPECT_EQ(layout.box.bottom - layout.box.top, height);
  EXPECT_EQ(layout.box.left, (240 - width) / 2);
  EXPECT_EQ(layout.box.top, 26 + (294 - 26 - height) / 2);
  EXPECT_EQ(layout.ok.left - layout.box.left, Scaled(93, base.x, 4));
  EXPECT_EQ(layout.ok.top - layout.box.top, Scaled(154, base.y, 8));
  EXPECT_EQ(layout.ok.right - layout.ok.left, Scaled(27, base.x, 4));
  EXPECT_EQ(layout.ok.bottom - layout.ok.top, Scaled(13, base.y, 8));
  // The bitmap static found picture 102 through the ordinal title and took its size.
  EXPECT_EQ(layout.picture.left, layout.box.left);
  EXPECT_EQ(layout.picture.top, layout.box.top);
  EXPECT_EQ(layout.picture.right - layout.picture.left, kPictureWidth);
  EXPECT_EQ(layout.picture.bottom - layout.picture.top, kPictureHeight);
  EXPECT_NE(layout.boxFont, nullptr);
  EXPECT_EQ(layout.okFont, layout.boxFont);
}

TEST_F(DialogBoxTest, QuitEndsTheBoxAndReachesTheOuterLoop) {
  onInit = [](HWND) { PostQuitMessage(3); };
  EXPECT_EQ(Show(kAboutId), 0);
  EXPECT_FALSE(IsWindow(record.box));
  EXPECT_TRUE(IsWindowEnabled(owner_));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DialogBoxTest, DestroyingTheOwnerOrTheBoxEndsTheLoop) {
  // Posted from WM_INITDIALOG, so that the destruction happens inside the modal loop.
  void (*const destroyers[])(HWND) = {
      [](HWND box) { PostMessageW(box, WM_USER, 0, 0); },
      [](HWND) { PostMessageW(record.owner, WM_CLOSE, 0, 0); },
  };
  for (auto destroyer : destroyers) {
    record.box = nullptr;
    onInit = destroyer;
    EXPECT_EQ(Show(kAboutId), 0);
    EXPECT_NE(record.box, nullptr);
    EXPECT_FALSE(IsWindow(record.box));
    if (IsWindow(owner_)) {
      EXPECT_TRUE(IsWindowEnabled(owner_));
    }
  }
  EXPECT_FALSE(IsWindow(owner_));
}

TEST_F(DialogBoxTest, UnreadableTemplateShowsNothing) {
  const void* templates[] = {AboutTemplateCopy(), DialogTemplate(kTruncatedId), nullptr};
  for (const void* bytes : templates) {
    EXPECT_EQ(DialogBoxIndirectParamW(ShellInstance(), static_cast<LPCDLGTEMPLATEW>(bytes), owner_,
                                      RecordingProc, 0),
              -1);
    EXPECT_EQ(record.box, nullptr) << "no WM_INITDIALOG";
    EXPECT_EQ(GetActiveWindow(), owner_);
    EXPECT_TRUE(IsWindowEnabled(owner_));
  }
}

}  // namespace
}  // namespace shell_test
