// Posting, sending, the quit request and TranslateMessage.
#include "window_fixture.h"

namespace window_test {
namespace {

using QueueTest = WindowTest;

TEST_F(QueueTest, PostedMessagesComeInOrderAndQuitComesAfterThem) {
  HWND w = TopLevel(0, 0, 10, 10);
  PostMessageW(w, WM_USER, 1, 10);
  PostMessageW(nullptr, WM_USER + 1, 2, 20);  // a thread message
  PostQuitMessage(3);
  PostMessageW(w, WM_USER + 2, 4, 40);
  struct Expected {
    BOOL result;
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
  };
  const Expected expected[] = {
      {TRUE, w, WM_USER, 1},
      {TRUE, nullptr, WM_USER + 1, 2},
      {TRUE, w, WM_USER + 2, 4},
      {FALSE, nullptr, WM_QUIT, 3},
  };
  for (const auto& e : expected) {
    MSG msg{};
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), e.result);
    EXPECT_EQ(msg.hwnd, e.hwnd);
    EXPECT_EQ(msg.message, e.msg);
    EXPECT_EQ(msg.wParam, e.wParam);
  }
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));  // the quit is taken once
}

TEST_F(QueueTest, PeekLeavesOrTakesAsAsked) {
  HWND w = TopLevel(0, 0, 10, 10);
  MSG msg{};
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  PostMessageW(w, WM_USER, 0, 0);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  PostQuitMessage(0);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, DispatchCallsTheProcedureAndDropsMessagesOfDestroyedWindows) {
  HWND w = TopLevel(0, 0, 10, 10);
  HWND gone = TopLevel(0, 0, 10, 10);
  PostMessageW(gone, WM_USER, 0, 0);
  PostMessageW(w, WM_USER + 1, 5, 6);
  DestroyWindow(gone);
  Log().clear();
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, w);
  DispatchMessageW(&msg);
  EXPECT_EQ(Log(), (std::vector<Message>{{w, WM_USER + 1, 5, 6}}));
  msg.hwnd = gone;
  EXPECT_EQ(DispatchMessageW(&msg), 0);
  EXPECT_EQ(DispatchMessageW(nullptr), 0);
}

// WM_USER asks the window to send WM_USER + 1 to the window in its user data, and returns that
// answer plus one; WM_USER + 1 answers 10.
LRESULT RelayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  if (msg == WM_USER) {
    auto target =
        reinterpret_cast<HWND>(static_cast<std::intptr_t>(GetWindowLongW(hwnd, GWL_USERDATA)));
    const LRESULT answer = SendMessageW(target, WM_USER + 1, 0, 0);
    Log().push_back({hwnd, WM_USER + 2, 0, answer});
    return answer + 1;
  }
  if (msg == WM_USER + 1) return 10;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(QueueTest, SendMessageCallsDirectlyAndNests) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &RelayProc;
  wc.lpszClassName = u"Relay";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND a = CreateWindowExW(0, u"Relay", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  HWND b = CreateWindowExW(0, u"Relay", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongW(a, GWL_USERDATA, static_cast<LONG>(reinterpret_cast<std::intptr_t>(b)));
  Log().clear();
  EXPECT_EQ(SendMessageW(a, WM_USER, 0, 0), 11);
  const std::vector<Message> expected{
      {a, WM_USER, 0, 0}, {b, WM_USER + 1, 0, 0}, {a, WM_USER + 2, 0, 10}};
  EXPECT_EQ(Log(), expected);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));  // nothing went through the queue
}

TEST_F(QueueTest, TranslateMessageTurnsTypingKeysIntoCharacters) {
  HWND w = TopLevel(0, 0, 10, 10);
  struct Case {
    UINT message;
    WPARAM key;
    LPARAM lParam;
    int character;  // -1: nothing posted
  };
  const Case cases[] = {
      {WM_KEYDOWN, VK_PACKET, (0x4E2D << 16) | 1, 0x4E2D},
      {WM_KEYDOWN, VK_PACKET, 1, 0},  // a typed NUL is still a character
      {WM_KEYDOWN, VK_BACK, 1, 8},
      {WM_KEYDOWN, VK_RETURN, 1, '\r'},
      {WM_KEYDOWN, VK_ESCAPE, 1, 0x1B},
      {WM_KEYDOWN, VK_SPACE, 1, ' '},
      {WM_KEYDOWN, '0', 1, '0'},
      {WM_KEYDOWN, '9', 1, '9'},
      {WM_KEYDOWN, 'A', 1, 'a'},
      {WM_KEYDOWN, 'Z', 1, 'z'},
      {WM_KEYDOWN, VK_LEFT, 1, -1},
      {WM_KEYDOWN, VK_DELETE, 1, -1},
      {WM_KEYDOWN, VK_TAB, 1, -1},
      {WM_KEYUP, 'A', 1, -1},
      {WM_CHAR, 'a', 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const MSG key{w, c.message, c.key, c.lParam, 0, {}};
    EXPECT_EQ(TranslateMessage(&key), c.character >= 0 ? TRUE : FALSE);
    MSG posted{};
    const BOOL any = PeekMessageW(&posted, nullptr, 0, 0, PM_REMOVE);
    ASSERT_EQ(any, c.character >= 0 ? TRUE : FALSE);
    if (any) {
      EXPECT_EQ(posted.hwnd, w);
      EXPECT_EQ(posted.message, static_cast<UINT>(WM_CHAR));
      EXPECT_EQ(posted.wParam, static_cast<WPARAM>(c.character));
    }
  }
  EXPECT_FALSE(TranslateMessage(nullptr));
}

TEST_F(QueueTest, CloseDestroysThroughTheDefaultProcedure) {
  HWND w = TopLevel(0, 0, 10, 10);
  SendMessageW(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace window_test
