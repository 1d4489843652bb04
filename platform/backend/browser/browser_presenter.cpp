// The browser presenter and the entry through which the page posts input.
#include "backend/browser/browser_presenter.h"

#include <emscripten.h>

#include <algorithm>

#include "handheld/utf8.h"
#include "win_rectangles.h"
#include "window/input_queue.h"

// The page's side (web/handheld.js), reached through the module object. The pixels are RGBA,
// a whole screen of them; only the rectangle given has changed.
EM_JS(void, handheld_show_frame,
      (const std::uint8_t* rgba, int width, int height, int left, int top, int right, int bottom), {
        Module.handheld.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                                  left, top, right - left, bottom - top);
      });
EM_JS(void, handheld_show_title, (const char* title),
      { Module.handheld.showTitle(UTF8ToString(title)); });
EM_ASYNC_JS(void, handheld_wait_for_input, (), { await Module.handheld.nextInput(); });

namespace handheld {

void BrowserPresenter::Present(const Framebuffer& screen, const FrameInfo& frame) {
  if (!titled_ || frame.title != title_) {
    title_ = frame.title;
    titled_ = true;
    handheld_show_title(Utf8FromUtf16(title_).c_str());
  }
  if (frame.changed.empty()) return;
  // One rectangle around every change: the page copies it in one call.
  RECT box = frame.changed.front();
  for (const RECT& r : frame.changed) UnionRect(&box, &box, &r);
  rgba_.resize(screen.pixels.size() * 4);
  for (LONG y = box.top; y < box.bottom; ++y) {
    for (LONG x = box.left; x < box.right; ++x) {
      const std::uint32_t pixel = screen.At(x, y);
      std::uint8_t* out = &rgba_[(static_cast<std::size_t>(y) * screen.width + x) * 4];
      out[0] = static_cast<std::uint8_t>(pixel >> 16);
      out[1] = static_cast<std::uint8_t>(pixel >> 8);
      out[2] = static_cast<std::uint8_t>(pixel);
      out[3] = 0xFF;
    }
  }
  handheld_show_frame(rgba_.data(), screen.width, screen.height, box.left, box.top, box.right,
                      box.bottom);
}

void BrowserPresenter::WaitForInput() {
  while (!HasInput()) handheld_wait_for_input();
}

}  // namespace handheld

// kind: 0 stylus down, 1 move, 2 up, 3 key down, 4 key up, 5 character, 6 close (the order of
// InputEvent::Kind). x, y: screen point; key: virtual key, or for the stylus what moves it
// (0 mouse, 1 touch, 2 pen); ch: one UTF-16 unit.
extern "C" EMSCRIPTEN_KEEPALIVE void handheld_post_input(int kind, int x, int y, int key, int ch) {
  using Kind = handheld::InputEvent::Kind;
  if (kind < 0 || kind > static_cast<int>(Kind::Close)) return;
  handheld::InputEvent event{static_cast<Kind>(kind)};
  event.x = x;
  event.y = y;
  event.key = static_cast<UINT>(key);
  event.ch = static_cast<char16_t>(ch);
  if (event.kind <= Kind::StylusUp) {
    event.key = 0;
    event.pointer = key == 1   ? handheld::InputEvent::Pointer::Touch
                    : key == 2 ? handheld::InputEvent::Pointer::Pen
                               : handheld::InputEvent::Pointer::Mouse;
  }
  handheld::PostInput(event);
}

// Whether Tab (backwards: Shift+Tab) would take the focus round from the last control of the
// program's window to its first: the page then lets the key leave the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE int handheld_tab_leaves(int backwards) {
  return handheld::TabLeavesFocusedWindow(backwards != 0) ? 1 : 0;
}
