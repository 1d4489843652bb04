// A headless screen with an owner window (the program's main window as the shell sees it),
// and a way to drive a modal box from a second thread while the box's loop runs on this one.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "aygshell.h"
#include "handheld/headless_screen.h"
#include "windows.h"

namespace shell_test {

inline constexpr WCHAR kOwnerTitle[] = u"Shell Test";
inline constexpr COLORREF kOwnerColor = RGB(245, 245, 245);

struct OwnerMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// What the owner saw of the active box the last time it painted while a box was up. Written
// on the UI thread, read by the driving thread.
struct BoxProbe {
  bool seen = false;
  std::u16string title;
  std::vector<std::pair<int, RECT>> items;  // id and screen rectangle of each item
  bool ownerEnabled = true;

  // The screen rectangle of item `id`; empty when the box has none.
  RECT Item(int id) const {
    for (const auto& [itemId, rect] : items) {
      if (itemId == id) return rect;
    }
    return RECT{};
  }
};

// Stylus and keys from the driving thread; each step waits until the UI thread has handled it
// (or the box has ended).
class ModalDriver {
 public:
  ModalDriver(handheld::HeadlessScreen& screen, const std::atomic<bool>& finished)
      : screen_(screen), finished_(finished) {}
  void Idle();
  void Tap(int x, int y);
  void TapCentre(const RECT& r) { Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void Key(UINT virtualKey);
  handheld::HeadlessScreen& Screen() { return screen_; }

 private:
  handheld::HeadlessScreen& screen_;
  const std::atomic<bool>& finished_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Handles all pending input and messages on this thread.
  void Settle() { screen_->RunUntilIdle(); }
  void Tap(int x, int y);

  // A bar from the test resources over the owner.
  HWND MakeMenuBar(DWORD flags = SHCMBF_HIDESIPBUTTON | SHCMBF_COLORBK,
                   COLORREF color = RGB(255, 255, 0));
  // An edit child of the owner that has the focus.
  HWND FocusedEdit();

  // Runs `modal` here while `script` drives the screen from another thread; aborts the test
  // binary if the box has not ended once the script is done.
  void RunModal(const std::function<void()>& modal,
                const std::function<void(ModalDriver&)>& script);
  BoxProbe Probe() const;

  std::vector<OwnerMessage> OwnerMessages(UINT msg) const;
  std::uint32_t Pixel(int x, int y) const { return screen_->Pixel(x, y); }
  // Where the test binary keeps its snapshots.
  static std::string SnapshotPath(const std::string& name);

  std::unique_ptr<handheld::HeadlessScreen> screen_;
  HWND owner_ = nullptr;
};

}  // namespace shell_test
