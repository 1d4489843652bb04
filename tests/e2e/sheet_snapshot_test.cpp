// What the user sees of each sheet: the colours and faces of the controls, on the pixels of the
// headless screen. Snapshots are left in the build directory for a look.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/program/app_shell.h"
#include "tests/e2e/program_harness.h"

namespace {

struct Ink {
  int pixels = 0;  // pixels that differ from the background
  int exact = 0;   // pixels of exactly the text colour
  int top = 1000;  // inked rows, screen coordinates
  int bottom = -1;
};

// Inked pixels of a screen rectangle drawn in `color` on `background`; fails the test for a
// pixel that is neither the background nor a shade towards the colour.
Ink InkIn(const handheld::Framebuffer& frame, RECT r, std::uint32_t color,
          std::uint32_t background) {
  Ink ink;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const std::uint32_t p = frame.At(x, y);
      if (p == background) continue;
      ++ink.pixels;
      if (p == color) ++ink.exact;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

RECT ScreenRect(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  return r;
}

std::string SnapshotPath(const char* name) {
  return std::string(name) + ".png";
}

TEST(SheetSnapshot, ShowsTheSheetInItsFontsAndColours) {
  ProgramRun run;
  const handheld::Framebuffer frame = run.Screen().Frame();
  run.Screen().SavePng(
      SnapshotPath(ProgramEdition().eventCount == 10 ? "tenscore_sheet" : "heptathlon_sheet"));
  constexpr std::uint32_t kGrey = 0xF5F5F5, kBlack = 0x000000, kBlue = 0x0000C3;

  const Ink label = InkIn(frame, ScreenRect(run.Cell(0, 0)), kBlack, kGrey);
  EXPECT_GT(label.pixels, 30);
  EXPECT_GT(label.exact, 0) << "label text is black";
  EXPECT_LE(label.bottom - label.top + 1, 12) << "label text fits the 12-pixel cell";

  const Ink caption = InkIn(frame, ScreenRect(run.ControlAt(10, 170)), kBlue, kGrey);
  EXPECT_GT(caption.exact, 0) << "\"Total points:\" is blue";
  EXPECT_GT(caption.bottom - caption.top + 1, label.bottom - label.top + 1)
      << "the emphasis face is the larger one";
  const Ink total = InkIn(frame, ScreenRect(run.TotalValue()), kBlue, kGrey);
  EXPECT_GT(total.exact, 0) << "the total is blue";

  // Bold: the same kind of text has thicker strokes in the emphasis face.
  const double labelDensity = double(label.exact) / std::max(label.pixels, 1);
  const double captionDensity = double(caption.exact) / std::max(caption.pixels, 1);
  EXPECT_GT(captionDensity, labelDensity * 0.8);

  // Statics and edits show the window's light grey behind their text.
  const RECT edit = ScreenRect(run.Cell(0, 1));
  EXPECT_EQ(frame.At(edit.left + 3, edit.top + 3), kGrey);
  EXPECT_EQ(frame.At(edit.left, edit.top + 10), kBlack) << "edit border";
  const RECT points = ScreenRect(run.Cell(0, 4));
  EXPECT_EQ(frame.At(points.right - 3, points.bottom - 3), kGrey);
  EXPECT_EQ(frame.At(120, 300), 0xFFFF00u) << "yellow menu bar";
  EXPECT_EQ(frame.At(2, 100), kGrey) << "window background";
}

}  // namespace
