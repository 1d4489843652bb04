// Drawing tests render into the screen framebuffer through screen DCs and look at pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gdi/device_context.h"
#include "windows.h"

namespace handheld::testing {

constexpr std::uint32_t Pixel(BYTE r, BYTE g, BYTE b) {
  return ToPixel(RGB(r, g, b));
}

// A screen DC over the whole screen, or with an origin and a clip; destroyed with the object.
class ScreenDC {
 public:
  ScreenDC() : ScreenDC(POINT{0, 0}, kScreenRect) {}
  ScreenDC(POINT origin, const RECT& clip) : hdc_(CreateScreenDC(origin, clip)) {}
  ~ScreenDC() { DestroyScreenDC(hdc_); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  operator HDC() const { return hdc_; }

 private:
  HDC hdc_;
};

// A font from a LOGFONTW that is cleared and given a height, weight and face; deleted with
// the object.
class TestFont {
 public:
  TestFont(LONG height, LONG weight, const char16_t* face);
  ~TestFont() { DeleteObject(font_); }
  TestFont(const TestFont&) = delete;
  TestFont& operator=(const TestFont&) = delete;
  operator HFONT() const { return font_; }

 private:
  HFONT font_;
};

class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { FillScreen(Pixel(0, 0, 0)); }

  static void FillScreen(std::uint32_t pixel);
  static std::uint32_t At(int x, int y) { return Screen().At(x, y); }
  // Screen pixels of a rectangle, row by row.
  static std::vector<std::uint32_t> Pixels(const RECT& r);
  // How many pixels of a rectangle differ from `background`.
  static int Inked(const RECT& r, std::uint32_t background);
  // The smallest rectangle holding every pixel that differs from `background`.
  static RECT InkBounds(const RECT& r, std::uint32_t background);
  // Saves the screen as <name>.png in the test's working directory (the build tree).
  static void SaveScreen(const std::string& name);
};

}  // namespace handheld::testing
