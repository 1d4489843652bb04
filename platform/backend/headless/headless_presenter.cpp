// The headless presenter.
#include "backend/headless/headless_presenter.h"

#include "window/input_queue.h"

namespace handheld {

// Keeps a copy of the latest frame, its title and a running count under one mutex, so a test
// thread can read them while the UI thread presents. Getters return copies; two successive getter
// calls may see different frames.
void HeadlessPresenter::Present(const Framebuffer& frame, const FrameInfo& info) {
  std::lock_guard lock(mutex_);
  frame_ = frame;
  title_ = info.title;
  ++frames_;
}

void HeadlessPresenter::WaitForInput() {
  BlockUntilInput();
}

Framebuffer HeadlessPresenter::Frame() const {
  std::lock_guard lock(mutex_);
  return frame_;
}

std::uint32_t HeadlessPresenter::Pixel(int x, int y) const {
  std::lock_guard lock(mutex_);
  if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return 0;
  return frame_.At(x, y);
}

std::u16string HeadlessPresenter::Title() const {
  std::lock_guard lock(mutex_);
  return title_;
}

int HeadlessPresenter::FramesPresented() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

}  // namespace handheld
