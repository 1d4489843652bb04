// The presenter in use. Set by the program's start-up or a test's headless screen, possibly
// from another thread than the UI thread.
#include "window/presenter.h"

#include <atomic>

#include "window/painting.h"

namespace handheld {
namespace {

std::atomic<Presenter*> current{nullptr};

}  // namespace

// A new presenter gets a frame at the next idle even if nothing changed.
void SetPresenter(Presenter* presenter) {
  current = presenter;
  RequestPresent();
}

Presenter* CurrentPresenter() {
  return current;
}

}  // namespace handheld
