// The snapshot presenter: a program run headless that writes its first idle frame to a PNG
// file and then asks the program to close.
#pragma once

#include <string>

#include "window/presenter.h"

namespace handheld {

class SnapshotPresenter final : public Presenter {
 public:
  explicit SnapshotPresenter(std::string path) : path_(std::move(path)) {}

  void Present(const Framebuffer& screen, const FrameInfo& frame) override;
  void WaitForInput() override;

  // Whether the snapshot was taken and written.
  bool Written() const { return written_; }

 private:
  std::string path_;
  Framebuffer frame_;
  bool taken_ = false;
  bool written_ = false;
};

}  // namespace handheld
