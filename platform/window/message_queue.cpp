// The message queue and loop: PostMessageW, SendMessageW, DispatchMessageW, GetMessageW,
// PeekMessageW and PostQuitMessage.
#include "window/message_queue.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "base/ui_state.h"
#include "window/painting.h"
#include "window/presenter.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

struct MessageQueue {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quitPending = false;
  int quitCode = 0;
};

MessageQueue& Queue() {
  return Ui().Get<MessageQueue>();
}

DWORD Now() {
  using namespace std::chrono;
  return static_cast<DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt) {
  return MSG{hwnd, msg, wParam, lParam, Now(), pt};
}

// Posted messages first, then input messages (raw input is turned into messages only when both
// are empty, so each event is routed against the windows as they are by then), then the quit
// request.
bool TakeMessage(MSG* msg, bool remove) {
  MessageQueue& q = Queue();
  for (;;) {
    for (auto* source : {&q.posted, &q.input}) {
      if (source->empty()) continue;
      *msg = source->front();
      if (remove) source->pop_front();
      return true;
    }
    InputEvent event;
    if (TakeInput(&event)) {
      RouteInput(event);
      continue;
    }
    if (q.quitPending) {
      *msg = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, POINT{});
      if (remove) q.quitPending = false;
      return true;
    }
    return false;
  }
}

bool HasPending() {
  const MessageQueue& q = Queue();
  return !q.posted.empty() || !q.input.empty() || q.quitPending || HasInput();
}

void WaitForInput() {
  if (Presenter* presenter = CurrentPresenter()) {
    presenter->WaitForInput();
  } else {
    BlockUntilInput();
  }
}

}  // namespace

void PostInputMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt) {
  Queue().input.push_back(MakeMessage(hwnd, msg, wParam, lParam, pt));
}

bool InputWaiting() {
  return !Queue().input.empty() || HasInput();
}

void PurgeMessagesFor(HWND hwnd) {
  MessageQueue& q = Queue();
  auto forWindow = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
  std::erase_if(q.posted, forWindow);
  std::erase_if(q.input, forWindow);
}

}  // namespace handheld::wm

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd != nullptr && !IsWindow(hwnd)) return FALSE;
  handheld::wm::Queue().posted.push_back(
      handheld::wm::MakeMessage(hwnd, msg, wParam, lParam, POINT{}));
  return TRUE;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const handheld::wm::Window* w = handheld::wm::Find(hwnd);
  if (w == nullptr) return 0;
  WNDPROC proc = w->proc;
  return proc != nullptr ? proc(hwnd, msg, wParam, lParam)
                         : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc != nullptr ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (msg == nullptr) return 0;
  return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
  auto& q = handheld::wm::Queue();
  q.quitPending = true;
  q.quitCode = exitCode;
}

// When nothing is pending the loop paints, presents and waits for input.
BOOL GetMessageW(MSG* msg, HWND /*hwnd*/, UINT /*filterMin*/, UINT /*filterMax*/) {
  if (msg == nullptr) return -1;
  for (;;) {
    if (handheld::wm::TakeMessage(msg, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    handheld::PaintAndPresent();
    if (!handheld::wm::HasPending()) handheld::wm::WaitForInput();
  }
}

BOOL PeekMessageW(MSG* msg, HWND /*hwnd*/, UINT /*filterMin*/, UINT /*filterMax*/, UINT removeMsg) {
  if (msg == nullptr) return FALSE;
  return handheld::wm::TakeMessage(msg, (removeMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}
