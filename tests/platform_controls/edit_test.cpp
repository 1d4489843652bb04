// Edit cells: typing and its notifications, the width limit, the editing keys, the program
// setting the text, the caret placed by a tap, and the look.
#include <gtest/gtest.h>

#include "controls_fixture.h"

namespace controls_test {
namespace {

using EditTest = ControlsTest;

std::vector<WORD> Codes(const std::vector<Notification>& notifications) {
  std::vector<WORD> codes;
  for (const Notification& n : notifications) codes.push_back(n.code);
  return codes;
}

std::size_t Caret(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end);
  return end;
}

// An edit without ES_AUTOHSCROLL takes characters while the text, a pixel of margin on each
// side and the border fit its width, and refuses the rest without a word to the parent.
class EditWidthTest : public ControlsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EditWidthTest, RefusesWhatDoesNotFit) {
  const int width = GetParam();
  HWND edit = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 115, 10, width, 20);
  Tap(edit, 3, 10);
  Notifications().clear();

  const std::u16string typed = u"12345678901234567890";
  screen_->Type(typed);
  Idle();

  std::size_t fits = 0;
  while (fits < typed.size() && HookTextWidth(typed.substr(0, fits + 1)) <= width - 4) ++fits;
  ASSERT_GE(fits, 4u);
  ASSERT_LT(fits, typed.size());
  EXPECT_EQ(Text(edit), typed.substr(0, fits));
  std::vector<WORD> want;
  for (std::size_t i = 0; i < fits; ++i) {
    want.push_back(EN_UPDATE);
    want.push_back(EN_CHANGE);
  }
  EXPECT_EQ(Codes(Notifications()), want);
  for (const Notification& n : Notifications()) EXPECT_EQ(n.from, edit);
  // Each EN_CHANGE comes with the text already changed.
  EXPECT_EQ(Notifications().back().text, typed.substr(0, fits));

  // Room made by a backspace takes the same character again.
  Notifications().clear();
  screen_->Type(u"\b");
  screen_->Type(typed.substr(fits - 1, 2));
  Idle();
  EXPECT_EQ(Text(edit), typed.substr(0, fits));
  EXPECT_EQ(Codes(Notifications()),
            (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  Snapshot("edit-full-" + std::to_string(width));
}

INSTANTIATE_TEST_SUITE_P(SheetCells, EditWidthTest, ::testing::Values(45, 40));

// Typed characters arrive one UTF-16 unit at a time; a pair goes in whole or not at all,
// whatever room is left.
TEST_F(EditTest, SurrogatePairNearTheWidthLimitGoesInWholeOrNotAtAll) {
  HWND edit = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 115, 10, 45, 20);
  Tap(edit, 3, 10);
  const std::u16string digits = u"1234567890";
  const std::u16string pair = u"\U0001F600";
  bool accepted = false;
  bool refused = false;
  for (std::size_t k = 0; k <= digits.size(); ++k) {
    SCOPED_TRACE(k);
    const std::u16string before = digits.substr(0, k);
    SetWindowTextW(edit, before.c_str());
    screen_->Type(pair);
    Idle();
    const std::u16string text = Text(edit);
    if (text == before) {
      refused = true;
    } else {
      EXPECT_EQ(text, before + pair);
      accepted = true;
    }
  }
  EXPECT_TRUE(accepted && refused);
}

// Editing keys sent straight to an edit whose text was set first (caret at its end).
struct Op {
  UINT msg;  // WM_CHAR or WM_KEYDOWN
  WPARAM code;
};
constexpr Op Char(char16_t c) {
  return {WM_CHAR, c};
}
constexpr Op Key(UINT vk) {
  return {WM_KEYDOWN, vk};
}

struct EditCase {
  const char* name;
  std::u16string initial;
  std::vector<Op> ops;
  std::u16string text;
  std::size_t caret;
  std::size_t changes;
};

void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

class EditKeysTest : public ControlsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeysTest, EditsAtTheCaret) {
  const EditCase& c = GetParam();
  HWND edit = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 10, 10, 200, 20);
  SetWindowTextW(edit, c.initial.c_str());
  Notifications().clear();
  for (const Op& op : c.ops) SendMessageW(edit, op.msg, op.code, 0);
  EXPECT_EQ(Text(edit), c.text);
  EXPECT_EQ(Caret(edit), c.caret);
  std::vector<WORD> want;
  for (std::size_t i = 0; i < c.changes; ++i) {
    want.push_back(EN_UPDATE);
    want.push_back(EN_CHANGE);
  }
  EXPECT_EQ(Codes(Notifications()), want);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeysTest,
    ::testing::Values(
        EditCase{"BackspaceAtEnd", u"abc", {Char(u'\b')}, u"ab", 2, 1},
        EditCase{"DeleteAtHome", u"abc", {Key(VK_HOME), Key(VK_DELETE)}, u"bc", 0, 1},
        EditCase{"BackspaceAfterLeft", u"abc", {Key(VK_LEFT), Char(u'\b')}, u"ac", 1, 1},
        EditCase{"TypeAtHome", u"abc", {Key(VK_HOME), Char(u'x')}, u"xabc", 1, 1},
        EditCase{
            "TypeAfterRight", u"abc", {Key(VK_HOME), Key(VK_RIGHT), Char(u'x')}, u"axbc", 2, 1},
        EditCase{"TypeAtEnd", u"abc", {Key(VK_HOME), Key(VK_END), Char(u'x')}, u"abcx", 4, 1},
        EditCase{"NothingToDelete",
                 u"",
                 {Char(u'\b'), Key(VK_DELETE), Key(VK_LEFT), Key(VK_RIGHT)},
                 u"",
                 0,
                 0},
        EditCase{"DeleteAtEndBackspaceAtHome",
                 u"ab",
                 {Key(VK_DELETE), Key(VK_HOME), Char(u'\b')},
                 u"ab",
                 0,
                 0},
        EditCase{"ControlCharactersIgnored",
                 u"ab",
                 {Char(u'\r'), Char(0x1B), Char(u'\t'), Char(u'\0'), Char(0x01)},
                 u"ab",
                 2,
                 0},
        EditCase{"BackspaceTakesWholePair", u"a\U0001F600", {Char(u'\b')}, u"a", 1, 1},
        EditCase{"CaretStepsOverPair",
                 u"\U0001F600b",
                 {Key(VK_LEFT), Key(VK_LEFT), Key(VK_DELETE)},
                 u"b",
                 0,
                 1},
        EditCase{"PairTypedInHalves", u"a", {Char(0xD83D), Char(0xDE00)}, u"a\U0001F600", 3, 1},
        EditCase{"LoneHalvesDropped",
                 u"a",
                 {Char(0xD83D), Char(u'x'), Char(0xDE00), Char(0xD83D), Char(u'\b')},
                 u"a",
                 1,
                 2}));

// The parent hears EN_UPDATE and EN_CHANGE from inside SetWindowTextW, and can read the new
// text while it handles them.
TEST_F(EditTest, ProgramTextNotifiesReentrantly) {
  HWND edit = Create(u"EDIT", u"10.5", WS_VISIBLE | WS_BORDER, 115, 10, 45, 20);
  HWND other = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 193, 10, 40, 20);
  EXPECT_TRUE(Notifications().empty());  // creation with a text is silent

  std::u16string readInside;
  OnCommand([&](const Notification& n) {
    if (n.code == EN_CHANGE && n.from == edit) {
      readInside = Text(edit);
      SetWindowTextW(other, u"nested");
    }
  });
  SetWindowTextW(edit, u"00:10+ and much more than fits");

  EXPECT_EQ(readInside, u"00:10+ and much more than fits");
  ASSERT_EQ(Notifications().size(), 4u);
  EXPECT_EQ(Notifications()[0].code, EN_UPDATE);
  EXPECT_EQ(Notifications()[0].text, u"00:10+ and much more than fits");
  EXPECT_EQ(Notifications()[1].code, EN_CHANGE);
  EXPECT_EQ(Notifications()[2].from, other);
  EXPECT_EQ(Notifications()[2].code, EN_UPDATE);
  EXPECT_EQ(Notifications()[3].code, EN_CHANGE);
  EXPECT_EQ(Text(other), u"nested");
  EXPECT_EQ(Caret(edit), std::u16string(u"00:10+ and much more than fits").size());
}

TEST_F(EditTest, TapPlacesCaretAtNearestBoundary) {
  const std::u16string text = u"0123456789";
  HWND edit = Create(u"EDIT", text.c_str(), WS_VISIBLE | WS_BORDER, 10, 10, 200, 20);
  Idle();
  const int left = 2;  // border and margin
  struct TapCase {
    int x;
    std::size_t caret;
  };
  const int w3 = HookTextWidth(text.substr(0, 3));
  const int w4 = HookTextWidth(text.substr(0, 4));
  for (const TapCase& t : {TapCase{0, 0}, TapCase{left + w3, 3}, TapCase{left + w3 + 1, 3},
                           TapCase{left + w4 - 1, 4}, TapCase{199, 10}}) {
    Tap(edit, t.x < 100 ? 199 : 0, 10);  // far away first: no two taps make a double tap
    Tap(edit, t.x, 10);
    EXPECT_EQ(Caret(edit), t.caret) << "tap at " << t.x;
  }
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Codes(Notifications()), std::vector<WORD>{EN_SETFOCUS});
}

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// EM_SETSEL, Ctrl+A, Shift with the arrows and a double tap select; typing replaces the
// selection, Backspace deletes it, an arrow alone collapses it; it shows in the highlight
// colours while the edit has the focus.
TEST_F(EditTest, SelectionIsMadeInEveryWayAndReplacedByTyping) {
  using Sel = std::pair<DWORD, DWORD>;
  HWND edit = Create(u"EDIT", u"23' 5", WS_VISIBLE | WS_BORDER, 10, 10, 200, 20);
  Tap(edit, 3, 10);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  Idle();
  EXPECT_EQ(Selection(edit), (Sel{0, 5}));
  int highlighted = 0;
  for (int x = 0; x < 200; ++x)
    highlighted += PixelOf(edit, x, 10) == Pixel(GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_GT(highlighted, 10) << "the selection is drawn";
  screen_->Type(u"7");
  Idle();
  EXPECT_EQ(Text(edit), u"7");
  EXPECT_EQ(Selection(edit), (Sel{1, 1}));

  screen_->KeyDown(VK_CONTROL);
  screen_->Key('A');
  screen_->KeyUp(VK_CONTROL);
  Idle();
  EXPECT_EQ(Text(edit), u"7") << "Ctrl+A types nothing";
  EXPECT_EQ(Selection(edit), (Sel{0, 1}));
  screen_->Type(u"\b");
  Idle();
  EXPECT_EQ(Text(edit), u"");

  SetWindowTextW(edit, u"10.5 11.2");
  screen_->KeyDown(VK_SHIFT);
  screen_->Key(VK_LEFT);
  screen_->Key(VK_LEFT);
  screen_->KeyUp(VK_SHIFT);
  Idle();
  EXPECT_EQ(Selection(edit), (Sel{7, 9}));
  screen_->Key(VK_LEFT);
  Idle();
  EXPECT_EQ(Selection(edit), (Sel{7, 7})) << "an arrow collapses to the selection's start";

  const int inSecondWord = 2 + HookTextWidth(u"10.5 11");
  Tap(edit, inSecondWord, 10);
  Tap(edit, inSecondWord, 10);
  EXPECT_EQ(Selection(edit), (Sel{5, 9})) << "a double tap selects the word";
  screen_->Key(VK_DELETE);
  Idle();
  EXPECT_EQ(Text(edit), u"10.5 ");
  SendMessageW(edit, EM_SETSEL, 1, 3);
  EXPECT_EQ(Selection(edit), (Sel{1, 3}));
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Selection(edit), (Sel{3, 3})) << "a start of -1 takes the selection away";
}

TEST_F(EditTest, BorderBackgroundTextAndCaret) {
  HWND edit = Create(u"EDIT", u"975", WS_VISIBLE | WS_BORDER, 115, 10, 45, 20);
  HWND empty = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER, 115, 40, 45, 20);
  Idle();
  const std::uint32_t frame = Pixel(GetSysColor(COLOR_WINDOWFRAME));
  for (const POINT p : {POINT{0, 0}, POINT{44, 0}, POINT{0, 19}, POINT{44, 19}, POINT{20, 19}}) {
    EXPECT_EQ(PixelOf(edit, p.x, p.y), frame) << p.x << "," << p.y;
  }
  EXPECT_EQ(PixelOf(edit, 1, 1), Pixel(kBackground));
  EXPECT_EQ(PixelOf(edit, 43, 18), Pixel(kBackground));
  const RECT inside{1, 1, 44, 19};
  const auto text = [](std::uint32_t p) { return p == Pixel(kHookText); };
  EXPECT_GT(Count(
                edit, [](std::uint32_t p) { return Near(p, kHookText); }, &inside),
            0);
  // The text is left-aligned and vertically centred.
  const RECT ink = Bounds(
      edit, [](std::uint32_t p) { return p != Pixel(kBackground); }, &inside);
  EXPECT_LE(ink.left, 4);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 10.0, 2.5);

  // An empty edit shows nothing until it has the focus; then the caret, one pixel wide.
  EXPECT_EQ(Count(empty, text, &inside), 0);
  Tap(empty, 20, 10);
  Snapshot("edit-caret");
  const RECT caret = Bounds(empty, text, &inside);
  EXPECT_EQ(caret.right - caret.left, 1);
  EXPECT_LE(caret.left, 2);
  EXPECT_GE(caret.bottom - caret.top, 8);
  Tap(edit, 20, 10);
  EXPECT_EQ(Count(empty, text, &inside), 0);
}

}  // namespace
}  // namespace controls_test
