// The UI thread's message queue: posted messages, messages made from input, and the quit
// request.
#pragma once

#include "win_user.h"
#include "window/input_queue.h"

namespace handheld::wm {

// Queues a message made from input. It is taken after every posted message, so that what
// TranslateMessage posts for a key comes before the key's release.
void PostInputMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt);
// Turns one raw input event into input messages (input_routing.cpp).
void RouteInput(const InputEvent& event);
// Messages for a window that no longer exists are dropped.
void PurgeMessagesFor(HWND hwnd);
// Whether input waits to be handled: input messages not yet taken, or raw input not yet turned
// into them.
bool InputWaiting();

}  // namespace handheld::wm
