// Runs the program linked into the test (WinMain and its real message loop) on a thread of its
// own over the headless screen, and finds its controls the way a user sees them.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "handheld/headless_screen.h"
#include "windows.h"

class ProgramRun {
 public:
  ProgramRun();
  ~ProgramRun();  // closes the program if it still runs

  handheld::HeadlessScreen& Screen() { return screen_; }
  void Idle();  // waits until every injected input is handled; fails the test on timeout

  // Stylus and keyboard, each followed by Idle().
  void Tap(int x, int y);
  void TapClient(int x, int y) { Tap(x, y + 26); }  // a point of the main window's client area
  void Type(const std::u16string& text);
  void Key(UINT virtualKey, bool shift = false);     // with Shift held when `shift`
  void TapMenu(const char* menu, const char* item);  // "File" / "Save", "Help" / "About", ...

  // The control whose client-area rectangle holds (x, y), among the main window's children,
  // hidden ones included.
  HWND ControlAt(int x, int y) const;
  // Event-row cells: the control of column `column` (0 label ... 4 points) of a row.
  HWND Cell(int row, int column) const;
  HWND TotalValue() const { return ControlAt(120, 170); }
  // The middle of the page toggle's place, in the client area; there is a place without a
  // toggle too.
  static POINT PageTogglePoint();
  HWND Toggle() const { return ControlAt(PageTogglePoint().x, PageTogglePoint().y); }
  void TapPageToggle() { TapClient(PageTogglePoint().x, PageTogglePoint().y); }

  void TypeInto(int row, int column, const std::u16string& text);
  void Press(int row, int column);  // taps a row's button

  bool Finished() const { return finished_; }
  // Waits for WinMain to return; its result.
  int Join();

 private:
  handheld::HeadlessScreen screen_;
  std::thread thread_;
  std::atomic<bool> finished_{false};
  int result_ = -1;
};

std::u16string TextOf(HWND window);
std::string Narrow(const std::u16string& text);
// A file beside the running test program, named as the file system names its directory
// (byte for byte, without the layer's path decoding), and a file's whole content.
std::filesystem::path BesideThisProgram(const std::string& fileName);
std::string ReadFileBytes(const std::filesystem::path& path);
// Today's date as the log writes it, quotes included: "\"05/21/2006/\"".
std::string LogDateField();
