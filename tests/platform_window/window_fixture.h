// A headless screen and a recording window class for the window manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "handheld/headless_screen.h"
#include "windows.h"

namespace window_test {

struct Message {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Message&) const = default;
};
void PrintTo(const Message& m, std::ostream* os);

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Every message the recorder class receives, in order.
std::vector<Message>& Log();
// The messages of the log that are of the given kinds.
std::vector<Message> LogOf(std::initializer_list<UINT> kinds);

// Windows of the recorder class record their messages. A window whose user data is a colour
// plus one (see PaintColour) fills its client area with that colour in WM_PAINT.
extern const WCHAR kRecorderClass[];
LONG PaintColour(COLORREF colour);
// WM_CREATE returns this while it is not 0.
extern LRESULT createResult;
// The rcPaint that BeginPaint gave each WM_PAINT of the recorder class, in order.
struct Paint {
  HWND hwnd;
  RECT rcPaint;
};
std::vector<Paint>& Paints();
// GetFocus() as each WM_KILLFOCUS arrived.
std::vector<HWND>& FocusDuringKillFocus();
// The CREATESTRUCTW of the last WM_CREATE.
extern CREATESTRUCTW lastCreate;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND TopLevel(int x, int y, int width, int height, DWORD style = WS_VISIBLE, DWORD exStyle = 0,
                HWND owner = nullptr);
  HWND Child(HWND parent, int x, int y, int width, int height, DWORD style = WS_VISIBLE,
             int id = 0);

  std::unique_ptr<handheld::HeadlessScreen> screen_;
};

}  // namespace window_test
