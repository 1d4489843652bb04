// Events read by XCB, converted by Xlib (see x11_event_source.h).
#include "backend/x11/x11_event_source.h"

#include <X11/Xproto.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>

#include "backend/x11/x11_errors.h"

// Last, for its display lock: it defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace handheld {
namespace {

// XSetEventQueueOwner's owners.
constexpr int kXlibOwnsEventQueue = 0;
constexpr int kXcbOwnsEventQueue = 1;
constexpr int kGenericEvent = 35;
constexpr int kFirstExtensionEvent = 64;
// Extension events kept back at most; the oldest goes first (a newer notice of a new keyboard
// map supersedes it).
constexpr std::size_t kMaxDeferred = 16;
// How long the connection stays quiet before the program counts as caught up with the server.
constexpr int kQuietMilliseconds = 50;

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
using SetWireToEvent = WireToEvent (*)(Display*, int, WireToEvent);
using ReportError = int (*)(Display*, xError*);

}  // namespace

X11EventSource::X11EventSource(Display* display) : display_(display), xcb_(LoadXcb()) {
  if (xcb_ == nullptr) return;
  connection_ = xcb_->connectionOf(display_);
  xcb_->setEventQueueOwner(display_, kXcbOwnsEventQueue);
}

X11EventSource::~X11EventSource() {
  for (xcb_generic_event_t* wire : deferred_) std::free(wire);
}

void X11EventSource::LetXlibRead() {
  if (xcb_ == nullptr) return;
  XEvent unused;
  for (xcb_generic_event_t* wire : deferred_) {
    Convert(wire, &unused);
    std::free(wire);
  }
  deferred_.clear();
  // What XCB has read already is taken by Xlib first, so the order holds.
  xcb_->setEventQueueOwner(display_, kXlibOwnsEventQueue);
  xcb_ = nullptr;
}

bool X11EventSource::Take(XEvent* event, bool answerPending) {
  // Xlib's own queue first: the events an input method put back.
  if (QLength(display_) > 0) {
    X().NextEvent(display_, event);
    return true;
  }
  if (xcb_ == nullptr) {
    // Xlib reads all there is; once an answer is pending, only what it has read is taken.
    if (X().EventsQueued(display_, answerPending ? QueuedAlready : QueuedAfterReading) == 0) {
      return false;
    }
    X().NextEvent(display_, event);
    return true;
  }
  bool mayRead = true;
  bool caughtUp = false;
  for (;;) {
    xcb_generic_event_t* wire = xcb_->pollForQueuedEvent(connection_);
    if (wire == nullptr && mayRead) {
      mayRead = false;
      wire = xcb_->pollForEvent(connection_);
      if (wire == nullptr && xcb_->connectionHasError(connection_)) EndOnLostConnection(display_);
      // Caught up: nothing read, and nothing more to read for a while (the server may hold
      // more that it has not sent yet).
      caughtUp =
          wire == nullptr && !deferred_.empty() && !answerPending && !Readable(kQuietMilliseconds);
    }
    if (wire == nullptr && caughtUp && !deferred_.empty()) {
      // Caught up with the server: the notices kept back are handled now.
      wire = deferred_.front();
      deferred_.pop_front();
    } else if (wire != nullptr && KeptBack(wire)) {
      continue;
    }
    if (wire == nullptr) return false;
    const bool converted = Convert(wire, event);
    std::free(wire);
    if (converted) return true;
  }
}

bool X11EventSource::KeptBack(xcb_generic_event_t* wire) {
  const int type = wire->response_type & 0x7F;
  // A notice of a new keyboard map (the core one, or an extension's: the keyboard extension's),
  // on which Xlib asks the server for the map; the answer comes after every event sent before
  // it, which would all be read then at once. The notice waits until the program has caught
  // up; until then the keys are read with the map they had.
  if (type != MappingNotify && (type < kFirstExtensionEvent || type == kGenericEvent)) return false;
  if (deferred_.size() == kMaxDeferred) {
    std::free(deferred_.front());
    deferred_.pop_front();
  }
  deferred_.push_back(wire);
  return true;
}

bool X11EventSource::Convert(xcb_generic_event_t* wire, XEvent* event) {
  const int type = wire->response_type & 0x7F;
  if (type == kGenericEvent) return false;  // none is asked for
  // The sequence number Xlib widens the event's 16 bits against, as when it reads the event;
  // it never goes back (an extension's event kept back is older than the last one read).
  auto* fields = reinterpret_cast<_XPrivDisplay>(display_);
  unsigned long& lastRead = fields->last_request_read;
  // XCB gives 32 bits of it; no event is newer than the last request sent.
  unsigned long sequence = wire->full_sequence;
  if constexpr (sizeof sequence > 4) {
    sequence |= fields->request & ~0xFFFFFFFFUL;
    if (sequence > fields->request) sequence -= 0x100000000UL;
  }
  const unsigned long latest = std::max(lastRead, sequence);
  lastRead = sequence;
  bool converted = false;
  if (type == 0) {
    // Xlib reports an error with the display locked, as where it reads the error itself: it
    // lets go of the lock around the handler and takes it again after.
    LockDisplay(display_);
    reinterpret_cast<ReportError>(X().reportError)(display_, reinterpret_cast<xError*>(wire));
    UnlockDisplay(display_);
  } else {
    // Xlib's converter for the type: its own for the core events, an extension's for the
    // extension's (XKB updates the keyboard map it keeps in its converter).
    const auto setConverter = reinterpret_cast<SetWireToEvent>(X().setWireToEvent);
    const WireToEvent convert = setConverter(display_, type, nullptr);
    setConverter(display_, type, convert);
    converted = convert != nullptr && convert(display_, event, reinterpret_cast<xEvent*>(wire));
  }
  lastRead = std::max(lastRead, latest);
  return converted;
}

bool X11EventSource::Readable(int timeoutMilliseconds) const {
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  return poll(&connection, 1, timeoutMilliseconds) > 0;
}

void X11EventSource::WaitUntilReadable() const {
  Readable(-1);
}

}  // namespace handheld
