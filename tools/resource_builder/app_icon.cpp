// The program icon: a blue disc with a gold rim, a running track in it and a bold "PTS" in
// the infield; everything outside the disc is masked.
#include <cmath>

#include "pixel_font.h"
#include "program_art.h"

namespace resource_builder {
namespace {

constexpr std::uint32_t kRim = 0xFFF2C14E;
constexpr std::uint32_t kRimShade = 0xFFB68A22;
constexpr std::uint32_t kDiscTop = 0xFF2F6DB8;
constexpr std::uint32_t kDiscBottom = 0xFF14325E;
constexpr std::uint32_t kTrack = 0xFFC0533A;
constexpr std::uint32_t kLane = 0xFFFFFFFF;
constexpr std::uint32_t kGrass = 0xFF3C8A4A;
constexpr std::uint32_t kText = 0xFFFFFFFF;
constexpr std::uint32_t kTextShadow = 0xFF0A1A33;

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8) {
    const double ca = (a >> shift) & 0xFF;
    const double cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

}  // namespace

Image DrawAppIcon() {
  constexpr double kCentre = kIconSide / 2.0;
  constexpr double kRadius = kIconSide / 2.0 - 0.5;
  Image image(kIconSide, kIconSide, 0x00000000);
  const auto radius = [&](double x, double y) { return std::hypot(x - kCentre, y - kCentre); };

  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const double r = radius(x + 0.5, y + 0.5);
      if (r > kRadius) continue;
      if (r > kRadius - 4) {
        image.Set(x, y, y < kIconSide / 2 ? kRim : kRimShade);
        continue;
      }
      image.Set(x, y, Blend(kDiscTop, kDiscBottom, static_cast<double>(y) / kIconSide));
    }
  }

  // A track round the middle of the disc, "PTS" in its infield.
  const auto track = [&](double x, double y) { return TrackDistance(x, y, kCentre, kCentre, 8); };
  image.FillWhere([&](double x, double y) { return track(x, y) <= 18; }, kTrack);
  image.FillWhere([&](double x, double y) { return std::abs(track(x, y) - 14.5) < 0.6; }, kLane);
  image.FillWhere([&](double x, double y) { return track(x, y) <= 11; }, kLane);
  image.FillWhere([&](double x, double y) { return track(x, y) <= 10; }, kGrass);

  TextStyle style{.scale = 2, .letterGap = 1, .bold = true, .colour = kTextShadow};
  DrawTextCentred(image, 33, 26, "PTS", style);
  style.colour = kText;
  DrawTextCentred(image, 32, 25, "PTS", style);
  return image;
}

}  // namespace resource_builder
