/*
 * Fills rectangles and free shapes pixel by pixel through Image::Set, and supplies the distance
 * and dither tests by which callers choose pixels.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace resource_builder {

void Image::FillRect(int x, int y, int w, int h, std::uint32_t argb) {
  for (int row = std::max(y, 0); row < std::min(y + h, height); ++row) {
    for (int col = std::max(x, 0); col < std::min(x + w, width); ++col) Set(col, row, argb);
  }
}

void Image::FillWhere(const std::function<bool(double, double)>& inside, std::uint32_t argb) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inside(x + 0.5, y + 0.5)) Set(x, y, argb);
    }
  }
}

double TrackDistance(double x, double y, double cx, double cy, double halfLength) {
  // The nearest point of the segment lies at height cy, so only x needs clamping.
  const double along = std::clamp(x, cx - halfLength, cx + halfLength);
  return std::hypot(x - along, y - cy);
}

bool DitherTakesSecond(int x, int y, double t) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // At t = 0.5 this is 8 > cell + 0.5, true for the eight cells 0 to 7.
  return t * 16.0 > kBayer[y & 3][x & 3] + 0.5;
}

}  // namespace resource_builder
