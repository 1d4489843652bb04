// The headless presenter: keeps the last presented frame in memory for tests.
#pragma once

#include <mutex>
#include <string>

#include "window/presenter.h"

namespace handheld {

class HeadlessPresenter final : public Presenter {
 public:
  void Present(const Framebuffer& frame, const FrameInfo& info) override;
  void WaitForInput() override;

  // Any thread.
  Framebuffer Frame() const;
  std::uint32_t Pixel(int x, int y) const;  // 0 outside the screen
  std::u16string Title() const;
  int FramesPresented() const;

 private:
  mutable std::mutex mutex_;
  Framebuffer frame_;
  std::u16string title_;
  int frames_ = 0;
};

}  // namespace handheld
