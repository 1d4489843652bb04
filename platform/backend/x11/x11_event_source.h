// The X connection's events, read in bounded bites. Xlib, whenever it touches the connection
// (a flush, a check for events), reads everything the server has sent, so a flood of input that
// outruns the program piles up in the program. Here XCB owns the events: a read takes at most
// one buffer of them (4 KB, about 128 events), and only when the caller asks for it, so the
// rest waits in the server. Xlib still converts each event and keeps its own state from them
// (the keyboard map's changes, the input method's events put back). A notice of a new keyboard
// map is kept back until the program has caught up with the server: its handling asks the
// server for the map, whose answer comes after every event sent before it.
#pragma once

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <deque>

#include "backend/x11/x11_library.h"

namespace handheld {

class X11EventSource {
 public:
  // Takes over the reading of `display`'s events where libX11-xcb can be loaded.
  explicit X11EventSource(Display* display);
  ~X11EventSource();
  X11EventSource(const X11EventSource&) = delete;
  X11EventSource& operator=(const X11EventSource&) = delete;

  // The next event into *event; reads the connection (one buffer) only when nothing read is
  // left. Unless `answerPending` (input was posted and waits for its frame), it may also wait a
  // moment for the connection to stay quiet, to hand over the notices kept back. False when no
  // event is at hand.
  bool Take(XEvent* event, bool answerPending);
  // Blocks until the connection has something to read.
  void WaitUntilReadable() const;
  // Whether the connection has something to read within the time (-1: as long as it takes).
  bool Readable(int timeoutMilliseconds) const;
  // Hands the reading back to Xlib, for an input method that talks to its server through the
  // connection and waits for the answers inside Xlib: then Xlib reads as it does.
  void LetXlibRead();

 private:
  // Keeps a notice of a new keyboard map back (taking it); false for any other event.
  bool KeptBack(xcb_generic_event_t* wire);
  // Turns an event read by XCB into Xlib's form; false when it makes none (an error, reported
  // through Xlib's error handler, or an event Xlib keeps to itself).
  bool Convert(xcb_generic_event_t* wire, XEvent* event);

  Display* display_;
  const XcbLibrary* xcb_;  // null while Xlib reads
  xcb_connection_t* connection_ = nullptr;
  std::deque<xcb_generic_event_t*> deferred_;  // extension events kept back, oldest first
};

}  // namespace handheld
