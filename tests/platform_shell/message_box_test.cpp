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

// A question's box: Enter gives the first button's answer, Escape the answer of Cancel or No.
TEST_F(MessageBoxTest, QuestionsAnswerWithTheirButtons) {
  const struct {
    UINT type;
    UINT key;
    int answer;
  } cases[] = {{MB_YESNO, VK_RETURN, IDYES},
               {MB_YESNO, VK_ESCAPE, IDNO},
               {MB_OKCANCEL, VK_RETURN, IDOK},
               {MB_OKCANCEL, VK_ESCAPE, IDCANCEL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << ", key " << c.key);
    int result = 0;
    RunModal([&] { result = MessageBoxW(owner_, u"Clear the sheet?", u"Fivescore", c.type); },
             [&](ModalDriver& d) { d.Key(c.key); });
    EXPECT_EQ(result, c.answer);
  }
  int result = 0;
  std::vector<std::u16string> buttons;
  RunModal([&] { result = MessageBoxW(owner_, u"Clear the sheet?", u"Fivescore", MB_YESNO); },
           [&](ModalDriver& d) {
             HWND box = GetActiveWindow();
             for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
                  child = GetWindow(child, GW_HWNDNEXT)) {
               WCHAR text[32];
               GetWindowTextW(child, text, 32);
               if (GetDlgCtrlID(child) == IDNO) {
                 RECT r;
                 GetWindowRect(child, &r);
                 d.TapCentre(r);
               }
               buttons.push_back(text);
             }
           });
  EXPECT_EQ(result, IDNO);
  EXPECT_EQ(buttons, (std::vector<std::u16string>{u"Clear the sheet?", u"Yes", u"No"}));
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
