// A parent window that records what its controls tell it and answers their colour questions
// as the programs' colour hook does, on a fresh headless screen for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handheld/headless_screen.h"
#include "windows.h"

namespace controls_test {

struct Notification {
  WORD id;
  WORD code;
  HWND from;
  HWND focus;           // GetFocus() when the parent heard it
  std::u16string text;  // the sender's text when the parent heard it
};

struct ColourQuestion {
  UINT message;
  HWND control;
  HGDIOBJ fontBefore;  // the font on the DC when the parent was asked
};

inline constexpr COLORREF kHookText = RGB(0, 0, 195);
inline constexpr COLORREF kBackground = RGB(245, 245, 245);

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible child of the parent at client (x, y).
  HWND Create(LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height);
  std::u16string Text(HWND hwnd) const;

  // Stylus actions at a point of a control's client area.
  void Tap(HWND control, int x, int y);
  void Press(HWND control, int x, int y);
  void Move(HWND control, int x, int y);
  void Release(HWND control, int x, int y);
  void Idle() { screen_->RunUntilIdle(); }

  // The framebuffer pixel at a point of a control's client area.
  std::uint32_t PixelOf(HWND control, int x, int y) const;
  // Saves the screen as <build dir>/controls-<name>.png for a look.
  void Snapshot(const std::string& name) const;
  // Width of a text in the hook's font.
  int HookTextWidth(std::u16string_view text) const;

  // The smallest rectangle (client coordinates of the control, within `area` if given) of
  // the pixels that `match` accepts; empty when there are none.
  RECT Bounds(HWND control, const std::function<bool(std::uint32_t)>& match,
              const RECT* area = nullptr) const;
  int Count(HWND control, const std::function<bool(std::uint32_t)>& match,
            const RECT* area = nullptr) const;

  std::vector<Notification>& Notifications();
  std::vector<ColourQuestion>& ColourQuestions();
  // Runs inside the parent's WM_COMMAND, after the notification was recorded.
  void OnCommand(std::function<void(const Notification&)> handler);

  std::unique_ptr<handheld::HeadlessScreen> screen_;
  HWND parent_ = nullptr;
  HFONT hookFont_ = nullptr;
  HBRUSH hookBrush_ = nullptr;
};

// A platform colour as a framebuffer pixel.
inline std::uint32_t Pixel(COLORREF c) {
  return handheld::ToPixel(c);
}
int Luminance(std::uint32_t pixel);
// Within `tolerance` of a colour in every channel: anti-aliased glyphs reach their colour
// exactly only where a stem covers a whole pixel.
bool Near(std::uint32_t pixel, COLORREF colour, int tolerance = 24);

}  // namespace controls_test
