// How the X11 presenter sends a changed area: rows that are all one colour go out as filled
// rectangles (a few bytes on the wire), the rest as images, the cheapest first so that the
// first change reaches the server sooner.
#pragma once

#include <cstdint>
#include <vector>

#include "handheld/screen.h"

namespace handheld {

// A part of a changed area, in screen pixels: filled with `colour` (0x00RRGGBB) or sent as an
// image of the frame's pixels.
struct AreaPiece {
  RECT rect{};
  bool fill = false;
  std::uint32_t colour = 0;
};

// Splits `area` of `frame` (clipped to it) into runs of rows: each run of rows all of one
// colour (the same for the whole run) a fill, each run of other rows an image. Together the
// pieces cover the clipped area exactly, none overlapping.
std::vector<AreaPiece> SplitUniformRows(const Framebuffer& frame, const RECT& area);

// Orders pieces for sending: fills first, then images from the smallest to the largest; pieces
// of the same cost keep their order.
void OrderCheapestFirst(std::vector<AreaPiece>& pieces);

}  // namespace handheld
