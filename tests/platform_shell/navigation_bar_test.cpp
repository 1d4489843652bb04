// The navigation bar: a dark bar across the top with the active window's title in white.
#include <vector>

#include "handheld/screen.h"
#include "tests/platform_shell/shell_fixture.h"

namespace shell_test {
namespace {

using NavigationBarTest = ShellTest;

std::vector<std::uint32_t> BarPixels(const handheld::HeadlessScreen& screen) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 240; ++x) pixels.push_back(screen.Pixel(x, y));
  }
  return pixels;
}

int WhitePixels(const std::vector<std::uint32_t>& pixels) {
  int count = 0;
  for (std::uint32_t p : pixels) count += p == 0xFFFFFF;
  return count;
}

bool IsDark(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && (pixel & 0xFF) < 160;
}

TEST_F(NavigationBarTest, ShowsTheActiveTitleAndFollowsItsChanges) {
  const auto first = BarPixels(*screen_);
  EXPECT_TRUE(IsDark(first[0]));
  EXPECT_TRUE(IsDark(first[239 + 25 * 240]));
  EXPECT_GT(WhitePixels(first), 20) << "the title is drawn";
  EXPECT_EQ(WindowFromPoint(POINT{120, 10}), WindowFromPoint(POINT{2, 2}));
  EXPECT_NE(WindowFromPoint(POINT{120, 10}), owner_);

  SetWindowTextW(owner_, u"");
  Settle();
  EXPECT_EQ(WhitePixels(BarPixels(*screen_)), 0);

  SetWindowTextW(owner_, kOwnerTitle);
  Settle();
  EXPECT_EQ(BarPixels(*screen_), first);

  SetWindowTextW(owner_, u"Sevenscore - US");
  Settle();
  EXPECT_NE(BarPixels(*screen_), first);
}

TEST_F(NavigationBarTest, TopmostWindowAboveTheOwnerTakesTheTitle) {
  const auto ownerBar = BarPixels(*screen_);
  HWND box = CreateWindowExW(WS_EX_TOPMOST, u"STATIC", u"Another", WS_POPUP | WS_VISIBLE, 20, 100,
                             200, 100, owner_, nullptr, nullptr, nullptr);
  Settle();
  EXPECT_NE(BarPixels(*screen_), ownerBar);
  DestroyWindow(box);
  Settle();
  EXPECT_EQ(BarPixels(*screen_), ownerBar);
}

}  // namespace
}  // namespace shell_test
