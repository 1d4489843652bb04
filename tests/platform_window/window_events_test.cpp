// The title listeners hear each change of the active window or of a window's text once, at the
// next idle step, and nothing while nothing changes.
#include "window/window_events.h"

#include <functional>

#include "window_fixture.h"

namespace window_test {
namespace {

int heard = 0;

void CountTitleChange() {
  ++heard;
}

class WindowEventsTest : public WindowTest {
 protected:
  void SetUp() override {
    static const bool listening = (handheld::ListenForTitleChanges(&CountTitleChange), true);
    (void)listening;
    WindowTest::SetUp();
  }
  // How many times the listener heard the change, at the next idle step.
  int HeardAfter(const std::function<void()>& change) {
    screen_->RunUntilIdle();
    heard = 0;
    change();
    screen_->RunUntilIdle();
    return heard;
  }
};

TEST_F(WindowEventsTest, EachTitleOrActivationChangeIsHeardOnceAtTheNextIdle) {
  HWND main = TopLevel(0, 26, 240, 294);
  HWND box = nullptr;
  struct Case {
    const char* what;
    std::function<void()> change;
    int heard;
  } cases[] = {
      {"nothing", [] {}, 0},
      {"an invalidated window", [&] { InvalidateRect(main, nullptr, TRUE); }, 0},
      {"the main window's title", [&] { SetWindowTextW(main, u"Tenscore - US"); }, 1},
      {"a box on top", [&] { box = TopLevel(20, 60, 200, 100, WS_VISIBLE, 0, main); }, 1},
      {"the box's title", [&] { SetWindowTextW(box, u"About"); }, 1},
      {"the box gone", [&] { DestroyWindow(box); }, 1},
      {"the main window activated again", [&] { SetActiveWindow(main); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HeardAfter(c.change), c.heard) << c.what;
}

}  // namespace
}  // namespace window_test
