// Resampling a glyph image, one axis at a time (scaled_glyph.h).
#include "gdi/tables/scaled_glyph.h"

#include <algorithm>
#include <cmath>

namespace handheld::gdi::tables {
namespace {

struct Tap {
  int source;  // a source pixel, 0 .. count - 1
  double weight;
};

// For each target pixel of an axis, the source pixels it takes from: the source covers
// [start, start + count) in source pixels, the targets [first, first + taps.size()) in target
// pixels.
struct Axis {
  int first = 0;
  std::vector<std::vector<Tap>> taps;
};

// Each target pixel takes the source pixels it covers, each by the part of it covered (area
// sampling): a grown glyph keeps the source's edges, a shrunk one its ink.
Axis AxisOf(int start, int count, double scale) {
  Axis axis;
  const double half = 0.5 / scale;  // half a target pixel, in source pixels
  axis.first = static_cast<int>(std::floor(start * scale));
  const int end = static_cast<int>(std::ceil((start + count) * scale));
  for (int target = axis.first; target < end; ++target) {
    const double centre = (target + 0.5) / scale - start;  // in source pixels from the image
    std::vector<Tap> taps;
    for (int source = std::max(0, static_cast<int>(std::floor(centre - half)));
         source < count && source < centre + half; ++source) {
      const double weight =
          std::min<double>(source + 1, centre + half) - std::max<double>(source, centre - half);
      if (weight > 0) taps.push_back(Tap{source, weight / (2 * half)});
    }
    axis.taps.push_back(std::move(taps));
  }
  return axis;
}

}  // namespace

GlyphImage ScaledGlyph(const GlyphImage& source, double scale) {
  GlyphImage out;
  out.advance = static_cast<int>(std::lround(source.advance * scale));
  if (source.width <= 0 || source.height <= 0) return out;
  const Axis columns = AxisOf(source.left, source.width, scale);
  const Axis rows = AxisOf(-source.top, source.height, scale);  // rows downwards from the baseline
  const int width = static_cast<int>(columns.taps.size());
  const int height = static_cast<int>(rows.taps.size());

  // Across first, each source row; then down.
  std::vector<double> across(static_cast<std::size_t>(source.height) * width, 0.0);
  for (int row = 0; row < source.height; ++row) {
    const std::uint8_t* line = &source.coverage[static_cast<std::size_t>(row) * source.width];
    for (int col = 0; col < width; ++col) {
      double sum = 0;
      for (const Tap& tap : columns.taps[col]) sum += tap.weight * line[tap.source];
      across[static_cast<std::size_t>(row) * width + col] = sum;
    }
  }
  std::vector<std::uint8_t> image(static_cast<std::size_t>(height) * width, 0);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      double sum = 0;
      for (const Tap& tap : rows.taps[row]) {
        sum += tap.weight * across[static_cast<std::size_t>(tap.source) * width + col];
      }
      image[static_cast<std::size_t>(row) * width + col] =
          static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
  }

  // Trimmed to its ink.
  int top = height, bottom = -1, left = width, right = -1;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      if (image[static_cast<std::size_t>(row) * width + col] == 0) continue;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, col);
      right = std::max(right, col);
    }
  }
  if (bottom < 0) return out;
  out.left = columns.first + left;
  out.top = -(rows.first + top);
  out.width = right - left + 1;
  out.height = bottom - top + 1;
  out.coverage.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int row = top; row <= bottom; ++row) {
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(row) * width;
    out.coverage.insert(out.coverage.end(), from + left, from + right + 1);
  }
  return out;
}

}  // namespace handheld::gdi::tables
