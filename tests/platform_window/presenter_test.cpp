// What a presenter is handed with each frame: the changed areas (outside them no pixel differs
// from the frame before) and the program's icon.
#include "window/presenter.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "gdi/gdi_objects.h"
#include "window/input_queue.h"
#include "window_fixture.h"

namespace window_test {
namespace {

struct Presented {
  handheld::Framebuffer screen;
  handheld::FrameInfo frame;
};

class RecordingPresenter final : public handheld::Presenter {
 public:
  void Present(const handheld::Framebuffer& screen, const handheld::FrameInfo& frame) override {
    frames.push_back({screen, frame});
  }
  void WaitForInput() override { handheld::BlockUntilInput(); }

  std::vector<Presented> frames;
};

bool Covers(const std::vector<RECT>& areas, int x, int y) {
  for (const RECT& r : areas) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

long long AreaOf(const std::vector<RECT>& areas) {
  long long sum = 0;
  for (const RECT& r : areas) sum += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
  return sum;
}

class PresenterTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    handheld::SetPresenter(&presenter_);
  }
  void TearDown() override {
    handheld::SetPresenter(nullptr);
    WindowTest::TearDown();
  }

  static HWND Coloured(HWND w, COLORREF colour) {
    SetWindowLongW(w, GWL_USERDATA, PaintColour(colour));
    return w;
  }

  RecordingPresenter presenter_;
};

TEST_F(PresenterTest, EveryChangedPixelLiesInTheFramesChangedAreas) {
  HWND main = Coloured(TopLevel(0, 26, 240, 294), RGB(90, 90, 90));
  HWND a = Coloured(Child(main, 10, 10, 50, 20), RGB(200, 0, 0));
  HWND b = Coloured(Child(main, 100, 100, 60, 30), RGB(0, 0, 200));
  screen_->RunUntilIdle();
  ASSERT_EQ(presenter_.frames.size(), 1u);
  ASSERT_EQ(presenter_.frames[0].frame.changed.size(), 1u);
  EXPECT_TRUE(SameRect(presenter_.frames[0].frame.changed[0], handheld::kScreenRect));

  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"recoloured and invalidated",
       [&] {
         Coloured(a, RGB(0, 200, 0));
         InvalidateRect(a, nullptr, TRUE);
       }},
      {"moved", [&] { MoveWindow(b, 150, 200, 60, 30, TRUE); }},
      {"hidden", [&] { ShowWindow(a, SW_HIDE); }},
      {"painted at once by UpdateWindow",
       [&] {
         Coloured(b, RGB(200, 200, 0));
         InvalidateRect(b, nullptr, TRUE);
         UpdateWindow(b);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    screen_->RunUntilIdle();
    ASSERT_GE(presenter_.frames.size(), 2u) << step.what;
    const Presented& before = presenter_.frames[presenter_.frames.size() - 2];
    const Presented& after = presenter_.frames.back();
    const std::vector<RECT>& changed = after.frame.changed;
    EXPECT_FALSE(changed.empty()) << step.what;
    EXPECT_LT(AreaOf(changed),
              static_cast<long long>(handheld::kScreenWidth) * handheld::kScreenHeight / 4)
        << step.what;
    int strays = 0;
    for (int y = 0; y < handheld::kScreenHeight; ++y) {
      for (int x = 0; x < handheld::kScreenWidth; ++x) {
        if (before.screen.At(x, y) != after.screen.At(x, y) && !Covers(changed, x, y)) ++strays;
      }
    }
    EXPECT_EQ(strays, 0) << step.what;
  }
}

TEST_F(PresenterTest, ANewPresenterGetsTheWholeScreenEvenWithNothingPainted) {
  Coloured(TopLevel(0, 26, 240, 294), RGB(90, 90, 90));
  screen_->RunUntilIdle();
  RecordingPresenter second;
  handheld::SetPresenter(&second);
  screen_->RunUntilIdle();
  handheld::SetPresenter(&presenter_);
  ASSERT_EQ(second.frames.size(), 1u);
  ASSERT_EQ(second.frames[0].frame.changed.size(), 1u);
  EXPECT_TRUE(SameRect(second.frames[0].frame.changed[0], handheld::kScreenRect));
  EXPECT_EQ(second.frames[0].screen.At(120, 160), handheld::ToPixel(RGB(90, 90, 90)));
}

TEST_F(PresenterTest, FramesCarryTheMainWindowsIconPixelsAndKeepTheImage) {
  std::vector<std::uint32_t> argb(4 * 2, 0xFF102030);
  argb[1] = 0x00000000;
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hIcon = handheld::CreateIconFromPixels(4, 2, argb);
  wc.lpszClassName = u"IconTest";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND main = CreateWindowExW(0, u"IconTest", u"Icon", WS_VISIBLE, 0, 26, 240, 294, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(main, nullptr);
  screen_->RunUntilIdle();
  InvalidateRect(main, nullptr, TRUE);
  screen_->RunUntilIdle();

  ASSERT_EQ(presenter_.frames.size(), 2u);
  const auto& icon = presenter_.frames[0].frame.icon;
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 4);
  EXPECT_EQ(icon->height, 2);
  EXPECT_EQ(icon->argb, argb);
  EXPECT_EQ(presenter_.frames[1].frame.icon, icon);  // the same image while the icon stays

  DestroyWindow(main);
  screen_->RunUntilIdle();
  EXPECT_EQ(presenter_.frames.back().frame.icon, nullptr);
}

}  // namespace
}  // namespace window_test
