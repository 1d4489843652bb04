// Window texts: whole texts of any length and content, truncated copies, and the messages
// that carry them.
#include <string>

#include "window_fixture.h"

namespace window_test {
namespace {

using TextTest = WindowTest;

std::u16string ReadBack(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string buffer(static_cast<std::size_t>(length) + 1, u'#');
  const int copied = GetWindowTextW(hwnd, buffer.data(), length + 1);
  EXPECT_EQ(copied, length);
  EXPECT_EQ(buffer[static_cast<std::size_t>(copied)], u'\0');
  buffer.resize(static_cast<std::size_t>(copied));
  return buffer;
}

TEST_F(TextTest, TextsOfAnyLengthAndContentComeBackWhole) {
  HWND w = TopLevel(0, 0, 10, 10);
  const std::u16string cases[] = {
      std::u16string(100000, u'x'),
      u"",
      std::u16string{u'a', 0xD800, u'b', 0xDC00},  // unpaired surrogates
      u"\u00e9t\u00e9 \u4e2d\u6587 \U0001F600",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text.size());
    ASSERT_TRUE(SetWindowTextW(w, text.c_str()));
    EXPECT_EQ(ReadBack(w), text);
  }
  SetWindowTextW(w, nullptr);
  EXPECT_EQ(ReadBack(w), u"");
}

TEST_F(TextTest, GetWindowTextCopiesAtMostCountMinusOneAndTerminates) {
  HWND w = TopLevel(0, 0, 10, 10);
  SetWindowTextW(w, u"abcdef");
  struct Case {
    int count;
    int copied;
    std::u16string buffer;
  };
  const Case cases[] = {
      {-1, 0, u"#########"},
      {0, 0, u"#########"},
      {1, 0, std::u16string(u"\0########", 9)},
      {4, 3, std::u16string(u"abc\0#####", 9)},
      {7, 6, std::u16string(u"abcdef\0##", 9)},
      {9, 6, std::u16string(u"abcdef\0##", 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    std::u16string buffer(9, u'#');
    EXPECT_EQ(GetWindowTextW(w, buffer.data(), c.count), c.copied);
    EXPECT_EQ(buffer, c.buffer);
  }
}

TEST_F(TextTest, TextCallsGoThroughTheWindowProcedure) {
  HWND w = TopLevel(0, 0, 10, 10);
  Log().clear();
  SetWindowTextW(w, u"hi");
  WCHAR buffer[8];
  GetWindowTextW(w, buffer, 8);
  GetWindowTextLengthW(w);
  const auto& log = Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].msg, static_cast<UINT>(WM_SETTEXT));
  EXPECT_EQ(log[1], (Message{w, WM_GETTEXT, 8, reinterpret_cast<LPARAM>(buffer)}));
  EXPECT_EQ(log[2].msg, static_cast<UINT>(WM_GETTEXTLENGTH));
}

TEST_F(TextTest, CreationTextIsTheWindowsTextAndHidingKeepsIt) {
  HWND parent = TopLevel(0, 0, 100, 100);
  HWND child = CreateWindowExW(0, kRecorderClass, u"label", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                               parent, nullptr, nullptr, nullptr);
  EXPECT_EQ(ReadBack(child), u"label");
  ShowWindow(child, SW_HIDE);
  SetWindowTextW(child, u"while hidden");
  ShowWindow(child, SW_SHOW);
  EXPECT_EQ(ReadBack(child), u"while hidden");
}

}  // namespace
}  // namespace window_test
