// HeadlessScreen: the headless presenter installed for a test, scripted input, and the loop
// step for tests that run on the UI thread.
#include "handheld/headless_screen.h"

#include "backend/headless/headless_presenter.h"
#include "backend/headless/png_writer.h"
#include "win_user.h"
#include "window/input_queue.h"
#include "window/presenter.h"

namespace handheld {

struct HeadlessScreen::State {
  HeadlessPresenter presenter;
};

namespace {

void PostStylus(InputEvent::Kind kind, int x, int y,
                InputEvent::Pointer pointer = InputEvent::Pointer::Mouse) {
  InputEvent event{kind};
  event.x = x;
  event.y = y;
  event.pointer = pointer;
  PostInput(event);
}

void PostKey(InputEvent::Kind kind, UINT key) {
  InputEvent event{kind};
  event.key = key;
  PostInput(event);
}

}  // namespace

HeadlessScreen::HeadlessScreen() : state_(std::make_unique<State>()) {
  SetPresenter(&state_->presenter);
}

HeadlessScreen::~HeadlessScreen() {
  if (CurrentPresenter() == &state_->presenter) SetPresenter(nullptr);
}

void HeadlessScreen::Tap(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void HeadlessScreen::TouchTap(int x, int y) {
  PostStylus(InputEvent::Kind::StylusDown, x, y, InputEvent::Pointer::Touch);
  PostStylus(InputEvent::Kind::StylusUp, x, y, InputEvent::Pointer::Touch);
}

void HeadlessScreen::Press(int x, int y) {
  PostStylus(InputEvent::Kind::StylusDown, x, y);
}
void HeadlessScreen::Move(int x, int y) {
  PostStylus(InputEvent::Kind::StylusMove, x, y);
}
void HeadlessScreen::Release(int x, int y) {
  PostStylus(InputEvent::Kind::StylusUp, x, y);
}

void HeadlessScreen::Type(std::u16string_view text) {
  for (char16_t ch : text) {
    InputEvent event{InputEvent::Kind::Character};
    event.ch = ch;
    PostInput(event);
  }
}

void HeadlessScreen::Key(UINT virtualKey) {
  PostKey(InputEvent::Kind::KeyDown, virtualKey);
  PostKey(InputEvent::Kind::KeyUp, virtualKey);
}

void HeadlessScreen::KeyDown(UINT virtualKey) {
  PostKey(InputEvent::Kind::KeyDown, virtualKey);
}
void HeadlessScreen::KeyUp(UINT virtualKey) {
  PostKey(InputEvent::Kind::KeyUp, virtualKey);
}

void HeadlessScreen::Close() {
  PostInput(InputEvent{InputEvent::Kind::Close});
}

// Painting may post messages of its own; they are handled before the step ends. WM_QUIT is
// taken like any other message and not dispatched.
void HeadlessScreen::RunUntilIdle() {
  constexpr int kMaxRounds = 64;
  for (int round = 0; round < kMaxRounds; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    PaintAndPresent();
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) return;
  }
}

bool HeadlessScreen::WaitIdle(std::chrono::milliseconds timeout) {
  return WaitUntilIdle(timeout);
}

Framebuffer HeadlessScreen::Frame() const {
  return state_->presenter.Frame();
}
std::uint32_t HeadlessScreen::Pixel(int x, int y) const {
  return state_->presenter.Pixel(x, y);
}
std::u16string HeadlessScreen::Title() const {
  return state_->presenter.Title();
}
int HeadlessScreen::FramesPresented() const {
  return state_->presenter.FramesPresented();
}

bool HeadlessScreen::SavePng(const std::string& path) const {
  return WritePng(Frame(), path);
}

}  // namespace handheld
