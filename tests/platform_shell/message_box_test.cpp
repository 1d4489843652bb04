// The message box: modal over its owner, its caption in the navigation bar while it is up,
// ended with IDOK by Enter, Escape or a tap on OK.
#include "handheld/screen.h"
#include "tests/platform_shell/shell_fixture.h"

namespace shell_test {
namespace {

using MessageBoxTest = ShellTest;

// White title pixels in the navigation bar.
int TitlePixels(const handheld::HeadlessScreen& screen) {
  int count = 0;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 240; ++x) count += screen.Pixel(x, y) == 0xFFFFFF;
  }
  return count;
}

TEST_F(MessageBoxTest, KeysEndItWithOk) {
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    int result = 0;
    std::u16string titleWhileUp;
    RunModal(
        [&] { result = MessageBoxW(owner_, u"Saved as tenscore.txt", u"Tenscore - US", MB_OK); },
        [&](ModalDriver& d) {
          titleWhileUp = d.Screen().Title();
          d.Key(key);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(titleWhileUp, u"Tenscore - US");
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetActiveWindow(), owner_);
  }
}

TEST_F(MessageBoxTest, TapOnOkEndsItAndTheNavigationBarShowsTheCaptionMeanwhile) {
  const int ownerTitlePixels = TitlePixels(*screen_);
  int result = 0;
  int pixelsWhileUp = 0;
  RunModal(
      [&] { result = MessageBoxW(owner_, u"Saved as heptathlon.txt", u"Sevenscore - US", MB_OK); },
      [&](ModalDriver& d) {
        const BoxProbe probe = Probe();
        ASSERT_TRUE(probe.seen);
        EXPECT_EQ(probe.title, u"Sevenscore - US");
        EXPECT_FALSE(probe.ownerEnabled);
        pixelsWhileUp = TitlePixels(d.Screen());
        d.TapCentre(probe.Item(IDOK));
      });
  EXPECT_EQ(result, IDOK);
  EXPECT_GT(pixelsWhileUp, 0);
  EXPECT_NE(pixelsWhileUp, ownerTitlePixels) << "the bar drew the caption, not the owner's title";
  Settle();
  EXPECT_EQ(TitlePixels(*screen_), ownerTitlePixels);
  EXPECT_EQ(screen_->Title(), kOwnerTitle);
}

TEST_F(MessageBoxTest, LongTextWrapsInsideTheBox) {
  const BoxProbe* seen = nullptr;
  BoxProbe probe;
  RunModal(
      [&] {
        MessageBoxW(owner_,
                    u"A message long enough to need several lines in a box that is only "
                    u"as wide as the handheld screen allows",
                    u"Caption", MB_OK);
      },
      [&](ModalDriver& d) {
        probe = Probe();
        d.Key(VK_RETURN);
      });
  seen = &probe;
  ASSERT_TRUE(seen->seen);
  RECT text{};
  for (const auto& [id, rect] : seen->items) {
    if (id != IDOK) text = rect;
  }
  const RECT ok = seen->Item(IDOK);
  EXPECT_LE(text.right, 240);
  EXPECT_GE(text.bottom - text.top, 3 * 12) << "three lines at least";
  EXPECT_GT(ok.top, text.bottom - 1) << "OK lies below the text";
  EXPECT_LE(ok.bottom, 320);
}

}  // namespace
}  // namespace shell_test
