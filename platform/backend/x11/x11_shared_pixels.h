// Pixels the X server reads from memory shared with the program (the MIT-SHM extension), for a
// server on the same machine. Through the connection every pixel of an image is copied into the
// socket and out of it again, in pieces the server reads as it finds time (the band a keypad
// leaves is 300 KB at scale 2); from shared memory a frame is a few requests of a few bytes.
//
// A frame's areas are scaled straight into one segment, one after the other. The server reads
// an area when it handles its request, so the segment is filled from its start again once the
// server has handled every request put from it, which the program learns without a round trip:
// each event it reads carries the number of the last request the server had handled. Until
// then, new areas follow those still in use, and what does not fit goes through the connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace handheld {

class X11SharedPixels {
 public:
  // Asks the server to attach a new segment of `bytes` (one round trip, for the extension's
  // codes); null where libXext, the extension or the segment is missing. The server's answer
  // comes with the events: until an event after it has been read nothing is taken, and nothing
  // ever if the server refused (a server on another machine, or in another namespace).
  static std::unique_ptr<X11SharedPixels> Open(Display* display, std::size_t bytes);
  ~X11SharedPixels();
  X11SharedPixels(const X11SharedPixels&) = delete;
  X11SharedPixels& operator=(const X11SharedPixels&) = delete;

  // Whether the server has attached the segment; learnt from the events read, after which
  // it stays so.
  bool Attached();
  // Room in the segment for width x height pixels of the server's format, rows of `width`
  // after each other; null when there is none now.
  std::uint32_t* Take(int width, int height);
  // Draws the pixels at `taken` (from Take, with its size) into `drawable` at (x, y).
  void Put(Drawable drawable, GC gc, Visual* visual, int depth, std::uint32_t* taken, int width,
           int height, int x, int y);

 private:
  X11SharedPixels(Display* display, const XShmSegmentInfo& segment, std::size_t bytes);

  Display* display_;
  XShmSegmentInfo segment_;
  std::size_t bytes_;
  std::size_t used_ = 0;
  unsigned long attachRequest_ = 0;
  unsigned long lastPut_ = 0;  // the last request that reads the segment
  enum class State { kAsked, kAttached, kRefused } state_ = State::kAsked;
};

}  // namespace handheld
