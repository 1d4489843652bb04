// The headless screen: the 240 x 320 screen kept in memory, with input injected by tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "handheld/screen.h"
#include "win_types.h"

namespace handheld {

// Installs the headless presenter for its lifetime. Input methods may be called from any
// thread; they reach the UI thread as posted mouse and key messages.
class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  void Tap(int x, int y);  // press and release at a screen point
  void TouchTap(int x, int y);  // the same with a finger, which a small button near it takes
  void Press(int x, int y);
  void Move(int x, int y);
  void Release(int x, int y);
  void Type(std::u16string_view text);  // each character as one keystroke
  void Key(UINT virtualKey);            // key down and up
  void KeyDown(UINT virtualKey);        // a key held, e.g. VK_SHIFT around another key
  void KeyUp(UINT virtualKey);
  void Close();  // the desktop window's close button

  // Tests that run on the UI thread: handle every pending input and message, then paint
  // and present.
  void RunUntilIdle();
  // Tests that run WinMain on another thread: wait until that thread has handled all input
  // and waits for more. False on timeout.
  bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // The last presented frame.
  Framebuffer Frame() const;
  std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
  std::u16string Title() const;             // the active window's title at that frame
  int FramesPresented() const;
  bool SavePng(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace handheld
