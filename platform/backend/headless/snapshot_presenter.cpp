// The snapshot presenter. The first idle comes once the first frame is shown and every
// start-up message handled: the frame kept by then is the program's first screen.
#include "backend/headless/snapshot_presenter.h"

#include "backend/headless/png_writer.h"
#include "window/input_queue.h"

namespace handheld {

void SnapshotPresenter::Present(const Framebuffer& screen, const FrameInfo&) {
  if (!taken_) frame_ = screen;
}

void SnapshotPresenter::WaitForInput() {
  if (!taken_) {
    taken_ = true;
    written_ = WritePng(frame_, path_);
    PostInput(InputEvent{InputEvent::Kind::Close});
    return;
  }
  BlockUntilInput();
}

}  // namespace handheld
