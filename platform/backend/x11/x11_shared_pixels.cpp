// Shared-memory pixels for the X11 presenter (see x11_shared_pixels.h).
#include "backend/x11/x11_shared_pixels.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include "backend/x11/x11_errors.h"
#include "backend/x11/x11_library.h"

namespace handheld {
namespace {

// Areas start on a cache line of their own.
constexpr std::size_t kAlignment = 64;

// The number of the last request sent, and of the last one the server is known to have handled
// (from the events and replies read).
unsigned long LastRequestSent(Display* display) {
  return reinterpret_cast<_XPrivDisplay>(display)->request;
}
unsigned long LastRequestHandled(Display* display) {
  return reinterpret_cast<_XPrivDisplay>(display)->last_request_read;
}

}  // namespace

std::unique_ptr<X11SharedPixels> X11SharedPixels::Open(Display* display, std::size_t bytes) {
  const XshmLibrary* xshm = LoadXshm();
  if (xshm == nullptr || !xshm->queryExtension(display)) return nullptr;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  // Gone as soon as both sides have let go of it, however the program ends; Linux lets the
  // server attach a segment marked so while the program still has it.
  shmctl(id, IPC_RMID, nullptr);
  if (address == reinterpret_cast<void*>(-1)) return nullptr;
  XShmSegmentInfo segment{};
  segment.shmid = id;
  segment.shmaddr = static_cast<char*>(address);
  segment.readOnly = True;
  return std::unique_ptr<X11SharedPixels>(new X11SharedPixels(display, segment, bytes));
}

X11SharedPixels::X11SharedPixels(Display* display, const XShmSegmentInfo& segment,
                                 std::size_t bytes)
    : display_(display), segment_(segment), bytes_(bytes) {
  LoadXshm()->attach(display_, &segment_);
  attachRequest_ = LastRequestSent(display_);
  ExpectErrorOf(attachRequest_);
}

X11SharedPixels::~X11SharedPixels() {
  // The server lets go of the segment when the connection closes.
  shmdt(segment_.shmaddr);
}

bool X11SharedPixels::Attached() {
  if (state_ == State::kAsked && LastRequestHandled(display_) >= attachRequest_) {
    state_ = ExpectedErrorCame() ? State::kRefused : State::kAttached;
  }
  return state_ == State::kAttached;
}

std::uint32_t* X11SharedPixels::Take(int width, int height) {
  if (!Attached()) return nullptr;
  if (LastRequestHandled(display_) >= lastPut_) used_ = 0;  // the server has read it all
  const std::size_t size = static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
  const std::size_t rounded = (size + kAlignment - 1) / kAlignment * kAlignment;
  if (rounded > bytes_ - used_) return nullptr;
  auto* taken = reinterpret_cast<std::uint32_t*>(segment_.shmaddr + used_);
  used_ += rounded;
  return taken;
}

void X11SharedPixels::Put(Drawable drawable, GC gc, Visual* visual, int depth, std::uint32_t* taken,
                          int width, int height, int x, int y) {
  const XshmLibrary& xshm = *LoadXshm();
  XImage* image = xshm.createImage(display_, visual, static_cast<unsigned>(depth), ZPixmap,
                                   reinterpret_cast<char*>(taken), &segment_,
                                   static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image == nullptr) return;
  xshm.putImage(display_, drawable, gc, image, 0, 0, x, y, static_cast<unsigned>(width),
                static_cast<unsigned>(height), False);
  lastPut_ = LastRequestSent(display_);
  image->data = nullptr;  // the segment's, not Xlib's to free
  XDestroyImage(image);
}

}  // namespace handheld
