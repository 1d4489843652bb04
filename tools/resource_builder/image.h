// An image the builder draws into: 0xAARRGGBB pixels, rows top-down, and a few shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace resource_builder {

inline constexpr std::uint32_t kOpaque = 0xFF000000;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  void Set(int x, int y, std::uint32_t argb) {
    if (Contains(x, y)) pixels[std::size_t(y) * width + x] = argb;
  }
  void FillRect(int x, int y, int w, int h, std::uint32_t argb);
  // Every pixel whose centre passes the test.
  void FillWhere(const std::function<bool(double x, double y)>& inside, std::uint32_t argb);
};

// Distance from a point to the segment from (cx - halfLength, cy) to (cx + halfLength, cy):
// the shape of a running track is the set of points within a radius of that segment.
double TrackDistance(double x, double y, double cx, double cy, double halfLength);

// Ordered dithering between two colours: true where the pixel takes the second at mix t.
bool DitherTakesSecond(int x, int y, double t);

}  // namespace resource_builder
