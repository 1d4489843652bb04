// The browser presenter: frames go to the page's canvas and the page's pointer and keyboard
// events come back as the layer's raw input. The page's script (web/handheld.js) draws and
// handles the events; the layer waits for input without blocking the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window/presenter.h"

namespace handheld {

class BrowserPresenter final : public Presenter {
 public:
  // Sends the changed areas of the frame to the canvas.
  void Present(const Framebuffer& screen, const FrameInfo& frame) override;
  // Suspends the program (its stack is kept) and hands control to the page until the page
  // posts input.
  void WaitForInput() override;

 private:
  std::vector<std::uint8_t> rgba_;
  std::u16string title_;
  bool titled_ = false;
};

}  // namespace handheld
