// The presenter contract. A presenter shows the handheld screen to a user (a desktop window,
// a browser canvas) or keeps it (headless), and brings the user's input to the layer through
// the input queue (window/input_queue.h). The core defines the contract and calls it; a backend
// implements it and needs nothing else of the core.
//
// What a presenter may rely on:
// - Both methods are called on the UI thread, never at the same time, never from inside one
//   another, and only while the presenter is installed with SetPresenter.
// - Present comes at the first idle after SetPresenter, then at an idle only when something
//   was painted since the last Present (or ResetPlatform asked for a fresh frame).
// - `screen` and `frame` are valid for the call only; keep a copy of what is needed later.
// - frame.changed lists the screen areas (within the screen, not empty, possibly overlapping)
//   outside of which no pixel differs from the previous Present to the same presenter. The
//   first Present after SetPresenter, and the one after ResetPlatform, name the whole screen.
// - frame.icon stays the same pointer while the program's icon stays the same.
// - WaitForInput is called when no message, no input and no paint is pending. It returns once
//   PostInput was called (by the presenter itself, from host events, or by any thread); it may
//   return earlier, the loop then asks again. While it waits it may hand control to its host
//   (a browser presenter yields to the page's event loop there, e.g. through Asyncify).
// - Neither method calls the window API (SendMessageW, CreateWindowExW, ...): input reaches the
//   windows only through PostInput.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handheld/screen.h"
#include "win_types.h"

namespace handheld {

// An icon's pixels: 0xAARRGGBB, rows top-down, width * height of them.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

struct FrameInfo {
  std::u16string title;                   // the active top-level window's title
  std::shared_ptr<const IconImage> icon;  // the program's main window icon; null when none
  std::vector<RECT> changed;              // screen areas that may differ from the last frame
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(const Framebuffer& screen, const FrameInfo& frame) = 0;
  virtual void WaitForInput() = 0;
};

// The presenter in use; null means none (painting still happens, nothing is shown, and
// waiting for input blocks on the input queue). Any thread; a new presenter gets a frame of
// the whole screen at the next idle.
void SetPresenter(Presenter* presenter);
Presenter* CurrentPresenter();

// The message loop's idle step: paints every invalid area, then presents if anything changed.
// UI thread; for drivers that run the loop themselves (the headless test screen).
void PaintAndPresent();

}  // namespace handheld
