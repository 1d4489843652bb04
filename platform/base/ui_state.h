// The layer's state on the UI thread, in one object. Each part of the layer (the window
// manager, the message queue, painting, the controls' tables, the shell's pieces) keeps its
// state there as a module of its own type, made on first use; the object knows none of them.
// ResetPlatform destroys the windows and puts a fresh object in place of the old one.
//
// The GDI objects are in it too (the handle table, the stock objects, the shell's fonts), so a
// reset frees every brush, font, bitmap, icon and DC a program made; handles are not reused, so
// one kept from an old state names nothing in the fresh one.
//
// Process-wide, and not in it, each for its reason (every other variable of the layer lives in
// a module of this object):
// - the current state itself and the slot counter (ui_state.cpp): a module type keeps its slot
//   for the life of the process, so that a slot means the same in every state;
// - the raw input queue (window/input_queue.cpp): presenters post into it from other threads,
//   before and across resets;
// - the presenter in use and its "present again" flag (window/presenter.cpp,
//   window/painting.cpp): set by the program's start or a test's screen, from other threads;
// - the screen's pixels (gdi/device_context.cpp): the one screen of the handheld, which every
//   state draws on and a reset paints over with the desktop;
// - the count of GDI handles (gdi/object_table.cpp): it runs on across resets, so that a handle
//   kept from an earlier state names nothing in a fresh one;
// - the font faces (gdi/tables/table_font_face.cpp): each a glyph table at a size, the same
//   for every state; keeping them only spares making them again;
// - the title listeners (window/window_events.cpp): the shell is installed once for the
//   process (handheld/shell.h), not once for each state;
// - the system arrow cursor (resources/image_loading.cpp): a constant whose address is its
//   handle.
// The backends keep what they load (Xlib, SDL) and report for the process; they are not part
// of the state of a program's UI.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace handheld {

class UiState {
 public:
  // Called for nearly every message, so the look-up of a module made already stays inline.
  template <typename Module>
  Module& Get() {
    const std::size_t slot = SlotOf<Module>();
    if (slot < modules_.size() && modules_[slot]) [[likely]] {
      return static_cast<Holder<Module>&>(*modules_[slot]).module;
    }
    return Make<Module>(slot);
  }

  UiState() = default;
  ~UiState();
  UiState(const UiState&) = delete;
  UiState& operator=(const UiState&) = delete;

 private:
  struct Base {
    virtual ~Base() = default;
  };
  template <typename Module>
  struct Holder final : Base {
    Module module;
  };

  template <typename Module>
  [[gnu::noinline]] Module& Make(std::size_t slot) {
    // A module may reach other modules while it is made, so the slot is found afterwards.
    auto made = std::make_unique<Holder<Module>>();
    Module& module = made->module;
    if (slot >= modules_.size()) modules_.resize(slot + 1);
    modules_[slot] = std::move(made);
    order_.push_back(slot);
    return module;
  }

  static std::size_t NextSlot();
  template <typename Module>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::vector<std::unique_ptr<Base>> modules_;
  std::vector<std::size_t> order_;  // slots in the order their modules were made
};

// The UI thread's state.
UiState& Ui();
// Puts a fresh state in place of the current one. The old modules are destroyed in the reverse
// order of their making; one that reaches a module while it goes meets the fresh state.
void ReplaceUiState();

}  // namespace handheld
