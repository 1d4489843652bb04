// The input queue contract: raw input from a presenter or from tests, queued for the UI thread.
// The core defines and owns it; backends post into it. The only state of the layer that
// another thread may touch.
#pragma once

#include <chrono>

#include "win_types.h"

namespace handheld {

struct InputEvent {
  enum class Kind { StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, Character, Close };
  // What moves the stylus: a mouse points exactly; a finger or a pen may land a little beside
  // a small button and still mean it.
  enum class Pointer { Mouse, Touch, Pen };
  Kind kind;
  int x = 0;  // screen point, stylus events
  int y = 0;
  Pointer pointer = Pointer::Mouse;  // stylus events
  UINT key = 0;     // virtual key, key events
  char16_t ch = 0;  // typed UTF-16 unit, Character
};

// Any thread. Wakes a UI thread blocked in BlockUntilInput.
void PostInput(const InputEvent& event);
// UI thread, the core's message queue: takes the oldest event; false when none.
bool TakeInput(InputEvent* event);
bool HasInput();
// UI thread: marks the thread idle and blocks until an event is posted.
void BlockUntilInput();
// Another thread: returns true once the UI thread is blocked in BlockUntilInput with nothing
// posted since; false on timeout.
bool WaitUntilIdle(std::chrono::milliseconds timeout);
void ClearInput();

// UI thread: whether Tab (backwards: Shift+Tab) pressed now would take the focus round from the
// last stop of its window to the first, so that a host with controls of its own around the
// screen can hand the key to them instead.
bool TabLeavesFocusedWindow(bool backwards);

}  // namespace handheld
