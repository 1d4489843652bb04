// The title listeners: an active window that differs from the last idle step's, or a changed
// window text, is told at the next idle step.
#include "window/window_events.h"

#include <algorithm>
#include <vector>

#include "base/ui_state.h"
#include "win_user.h"

namespace handheld {
namespace {

std::vector<TitleListener>& Listeners() {
  static std::vector<TitleListener> listeners;
  return listeners;
}

struct TitleEvents {
  bool changed = true;  // the first idle step tells the listeners
  HWND lastActive = nullptr;
  std::u16string presentedTitle;
};

TitleEvents& Events() {
  return Ui().Get<TitleEvents>();
}

}  // namespace

void ListenForTitleChanges(TitleListener listener) {
  std::vector<TitleListener>& listeners = Listeners();
  if (listener == nullptr || std::ranges::find(listeners, listener) != listeners.end()) return;
  listeners.push_back(listener);
}

void SetPresentedTitle(std::u16string title) {
  Events().presentedTitle = std::move(title);
}

const std::u16string& PresentedTitle() {
  return Events().presentedTitle;
}

namespace wm {

void NoteTitleChange() {
  Events().changed = true;
}

void TellTitleListeners() {
  TitleEvents& events = Events();
  const HWND active = GetActiveWindow();
  if (!events.changed && active == events.lastActive) return;
  events.changed = false;
  events.lastActive = active;
  for (TitleListener listener : Listeners()) listener();
}

}  // namespace wm
}  // namespace handheld
