// Raw input queued for the UI thread, with the idle handshake that headless tests wait on.
#include "window/input_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace handheld {
namespace {

struct InputQueue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<InputEvent> events;
  bool idle = false;  // the UI thread waits in BlockUntilInput and nothing is pending
};

InputQueue& Queue() {
  static InputQueue queue;
  return queue;
}

}  // namespace

void PostInput(const InputEvent& event) {
  InputQueue& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    q.events.push_back(event);
    q.idle = false;
  }
  q.changed.notify_all();
}

bool TakeInput(InputEvent* event) {
  InputQueue& q = Queue();
  std::lock_guard lock(q.mutex);
  if (q.events.empty()) return false;
  *event = q.events.front();
  q.events.pop_front();
  return true;
}

bool HasInput() {
  InputQueue& q = Queue();
  std::lock_guard lock(q.mutex);
  return !q.events.empty();
}

void BlockUntilInput() {
  InputQueue& q = Queue();
  std::unique_lock lock(q.mutex);
  if (q.events.empty()) {
    q.idle = true;
    q.changed.notify_all();
    q.changed.wait(lock, [&] { return !q.events.empty(); });
  }
  q.idle = false;
}

bool WaitUntilIdle(std::chrono::milliseconds timeout) {
  InputQueue& q = Queue();
  std::unique_lock lock(q.mutex);
  return q.changed.wait_for(lock, timeout, [&] { return q.idle && q.events.empty(); });
}

void ClearInput() {
  InputQueue& q = Queue();
  std::lock_guard lock(q.mutex);
  q.events.clear();
}

}  // namespace handheld
