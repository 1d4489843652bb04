// Texts of any length and content, set on or typed into every control, are taken without a
// crash, an overflow or a sanitizer report, and read back whole.
#include <gtest/gtest.h>

#include <string>

#include "controls_fixture.h"

namespace controls_test {
namespace {

struct BadText {
  const char* name;
  std::u16string text;
};

std::u16string Repeat(std::u16string_view unit, std::size_t length) {
  std::u16string out;
  while (out.size() < length) out += unit;
  out.resize(length);
  return out;
}

const BadText kBadTexts[] = {
    {"Empty", u""},
    {"Long", Repeat(u"W", 100000)},
    {"LongWords", Repeat(u"ab cd ", 100000)},
    {"NonLatin", u"Z\u00FCrich \u2013 \u6771\u4EAC \u2013 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1"},
    {"LoneHighSurrogate", u"a\xD800"},
    {"LoneLowSurrogate", u"\xDC00z"},
    {"ReversedPair", u"\xDE00\xD83D"},
    {"EmbeddedNul", std::u16string(u"ab\0cd", 5)},
    {"ControlCharacters", u"\t\r\n\b\x1B"},
};

// What a C-string API can take of the text: up to its first NUL.
std::u16string UpToNul(const std::u16string& text) {
  return text.substr(0, text.find(u'\0'));
}

struct ControlKind {
  const char* name;
  LPCWSTR className;
  DWORD style;
};

const ControlKind kKinds[] = {
    {"Static", u"STATIC", SS_LEFT},
    {"Edit", u"EDIT", WS_BORDER},
    {"ScrollingEdit", u"EDIT", WS_BORDER | ES_AUTOHSCROLL},
    {"Button", u"BUTTON", BS_PUSHBUTTON},
};

using BadInputTest = ControlsTest;

TEST_F(BadInputTest, AnyTextIsSetDrawnAndReadBack) {
  for (const ControlKind& kind : kKinds) {
    for (const BadText& bad : kBadTexts) {
      SCOPED_TRACE(std::string(kind.name) + " " + bad.name);
      HWND control =
          Create(kind.className, bad.text.c_str(), WS_VISIBLE | kind.style, 10, 10, 45, 20);
      ASSERT_NE(control, nullptr);
      Idle();
      EXPECT_EQ(Text(control), UpToNul(bad.text));
      SetWindowTextW(control, bad.text.c_str());
      Idle();
      EXPECT_EQ(Text(control), UpToNul(bad.text));
      DestroyWindow(control);
    }
  }
}

// Editing at both ends and in the middle of any text; typing lone surrogate halves.
TEST_F(BadInputTest, AnyTextIsEdited) {
  for (const ControlKind& kind : kKinds) {
    if (std::u16string(kind.className) != u"EDIT") continue;
    for (const BadText& bad : kBadTexts) {
      SCOPED_TRACE(std::string(kind.name) + " " + bad.name);
      HWND edit = Create(kind.className, nullptr, WS_VISIBLE | kind.style, 10, 10, 45, 20);
      SetWindowTextW(edit, bad.text.c_str());
      Tap(edit, 20, 10);
      screen_->Type(std::u16string(u"x\xDC00\b\xD800", 4));
      screen_->Key(VK_HOME);
      screen_->Key(VK_DELETE);
      screen_->Type(u"\b\xD800y");
      screen_->Key(VK_END);
      screen_->Type(u"\b\b\xDC00");
      screen_->Key(VK_LEFT);
      screen_->Key(VK_DELETE);
      Idle();
      // At most five units typed, at most five taken away.
      const std::size_t length = Text(edit).size();
      const std::size_t original = UpToNul(bad.text).size();
      EXPECT_LE(length, original + 5);
      EXPECT_GE(length + 5, original);
      DestroyWindow(edit);
    }
  }
}

TEST_F(BadInputTest, LongTypingIntoScrollingEdit) {
  HWND edit = Create(u"EDIT", nullptr, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 45, 20);
  Tap(edit, 20, 10);
  const std::u16string typed = Repeat(u"0123456789 ", 2000);
  screen_->Type(typed);
  Idle();
  EXPECT_EQ(Text(edit), typed);
  Snapshot("edit-scrolled");
  // The caret at the end stays in view.
  const RECT inside{1, 1, 44, 19};
  EXPECT_GT(Count(
                edit, [](std::uint32_t p) { return p == Pixel(kHookText); }, &inside),
            0);
}

}  // namespace
}  // namespace controls_test
