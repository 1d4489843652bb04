// GetWindowLongW / SetWindowLongW: the id, styles, user data and the class's extra bytes.
#include <cstring>

#include "window/painting.h"
#include "window/window_state.h"

namespace handheld::wm {
namespace {

// Non-negative indexes address the window's extra bytes, four at a time.
std::uint8_t* ExtraSlot(Window& w, int index) {
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG) > w.extra.size()) return nullptr;
  return w.extra.data() + index;
}

LONG ReadExtra(Window& w, int index) {
  LONG value = 0;
  if (std::uint8_t* slot = ExtraSlot(w, index)) std::memcpy(&value, slot, sizeof value);
  return value;
}

}  // namespace
}  // namespace handheld::wm

using handheld::wm::Find;
using handheld::wm::Window;

LONG GetWindowLongW(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_USERDATA:
      return w->userData;
    case GWL_ID:
      return w->id;
    case GWL_STYLE:
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->exStyle);
    default:
      return handheld::wm::ReadExtra(*w, index);
  }
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  LONG previous = 0;
  switch (index) {
    case GWL_USERDATA:
      previous = w->userData;
      w->userData = value;
      break;
    case GWL_ID:
      previous = w->id;
      w->id = value;
      break;
    case GWL_STYLE:
      previous = static_cast<LONG>(w->style);
      w->style = static_cast<DWORD>(value);
      handheld::wm::NoteLayoutChange();
      break;
    case GWL_EXSTYLE: {
      previous = static_cast<LONG>(w->exStyle);
      const bool wasTopmost = w->IsTopmost();
      w->exStyle = static_cast<DWORD>(value);
      handheld::wm::NoteLayoutChange();
      // A top-level window that changes band goes on top of its new band.
      if (!w->IsChild() && wasTopmost != w->IsTopmost()) handheld::wm::InsertTopLevel(hwnd);
      break;
    }
    default:
      previous = handheld::wm::ReadExtra(*w, index);
      if (std::uint8_t* slot = handheld::wm::ExtraSlot(*w, index)) {
        std::memcpy(slot, &value, sizeof value);
      }
      break;
  }
  return previous;
}
