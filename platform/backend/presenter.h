// The presenter: what shows the screen to a user (a desktop window) or keeps it (headless),
// and brings the user's input to the layer.
#pragma once

#include <string>

#include "handheld/screen.h"
#include "win_types.h"

namespace handheld {

struct FrameInfo {
  std::u16string title;  // the active top-level window's title
  HICON icon = nullptr;  // the class icon of the program's main window, if any
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Called on the UI thread after each paint that changed pixels, and once at the first idle.
  virtual void Present(const Framebuffer& frame, const FrameInfo& info) = 0;
  // Called on the UI thread when no input and no message is pending; returns once input was
  // posted with PostInput (or the host's events were turned into input).
  virtual void WaitForInput() = 0;
};

// The presenter in use; null means none (painting still happens, nothing is shown, and
// waiting for input blocks on the input queue).
void SetPresenter(Presenter* presenter);
Presenter* CurrentPresenter();

}  // namespace handheld
