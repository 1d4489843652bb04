// The About picture: the program's name and what it counts on a dark band, a running track
// with the number of events in its infield, the version, and a plain lower part where the
// box's OK button lies.
#include <cmath>
#include <stdexcept>
#include <string>

#include "pixel_font.h"
#include "program_art.h"

namespace resource_builder {
namespace {

enum Colour : int {
  kNight,
  kNavy,
  kBlue,
  kSky,
  kMist,
  kWhite,
  kPaper,
  kSilver,
  kSlate,
  kInk,
  kTrack,
  kTrackDark,
  kGrass,
  kGrassLight,
  kGold,
  kGoldDark,
};

std::uint32_t Ink(Colour c) {
  return kOpaque | kAboutPalette[c];
}

constexpr int kBandHeight = 92;
constexpr double kTrackCentreX = 120;
// Half a pixel, so that the lane lines of the straights fall on one row each.
constexpr double kTrackCentreY = 150.5;
constexpr double kTrackHalfLength = 50;
constexpr double kInfieldRadius = 30;
constexpr double kLaneWidth = 5;
constexpr int kLanes = 4;

void DrawBand(Image& image) {
  // Night at the top to blue at the bottom, dithered through navy.
  for (int y = 0; y < kBandHeight; ++y) {
    const double t = static_cast<double>(y) / (kBandHeight - 1) * 2.0;
    const Colour from = t < 1.0 ? kNight : kNavy;
    const Colour to = t < 1.0 ? kNavy : kBlue;
    const double mix = t < 1.0 ? t : t - 1.0;
    for (int x = 0; x < image.width; ++x) {
      image.Set(x, y, Ink(DitherTakesSecond(x, y, mix) ? to : from));
    }
  }
  image.FillRect(0, kBandHeight, image.width, 3, Ink(kGold));
  image.FillRect(0, kBandHeight + 3, image.width, 1, Ink(kGoldDark));
}

// Where the lines of the band start. A name with a qualifier moves the lines up to make room
// for it under the name.
struct BandLines {
  int name, qualifier, subtitle, small;
};
constexpr BandLines kPlainBand{14, 0, 56, 72};
constexpr BandLines kQualifiedBand{6, 44, 64, 78};

void DrawTextInBand(Image& image, int y, const std::string& text, const TextStyle& style) {
  if (TextWidth(text, style) > image.width - 4) {
    throw std::runtime_error("the About picture has no room for \"" + text + "\"");
  }
  DrawTextCentred(image, image.width / 2, y, text, style);
}

void DrawTitle(Image& image, const EditionArt& art) {
  const BandLines& lines = art.qualifier.empty() ? kPlainBand : kQualifiedBand;
  TextStyle title{.scale = 4, .letterGap = 2, .bold = true, .colour = Ink(kNight)};
  DrawTextCentred(image, image.width / 2 + 2, lines.name + 2, art.name, title);  // shadow
  title.colour = Ink(kWhite);
  DrawTextInBand(image, lines.name, art.name, title);
  if (!art.qualifier.empty()) {
    const TextStyle qualifier{.scale = 2, .letterGap = 2, .bold = true, .colour = Ink(kGold)};
    DrawTextInBand(image, lines.qualifier, art.qualifier, qualifier);
  }

  const TextStyle subtitle{.scale = 1, .letterGap = 1, .bold = true, .colour = Ink(kMist)};
  DrawTextInBand(image, lines.subtitle, art.subtitle, subtitle);
  const TextStyle small{.scale = 1, .letterGap = 1, .bold = false, .colour = Ink(kSky)};
  DrawTextInBand(image, lines.small, "Combined events scoring tables", small);
}

void DrawTrack(Image& image) {
  const double outer = kInfieldRadius + kLaneWidth * kLanes;
  const auto distance = [](double x, double y) {
    return TrackDistance(x, y, kTrackCentreX, kTrackCentreY, kTrackHalfLength);
  };
  // The stands' shadow, the track, the lane lines, the infield.
  image.FillWhere(
      [&](double x, double y) { return distance(x, y - 3) <= outer + 1 && distance(x, y) > outer; },
      Ink(kSilver));
  image.FillWhere([&](double x, double y) { return distance(x, y) <= outer + 1; }, Ink(kTrackDark));
  image.FillWhere([&](double x, double y) { return distance(x, y) <= outer; }, Ink(kTrack));
  for (int lane = 1; lane < kLanes; ++lane) {
    const double r = kInfieldRadius + kLaneWidth * lane;
    image.FillWhere([&](double x, double y) { return std::abs(distance(x, y) - r) < 0.5; },
                    Ink(kWhite));
  }
  image.FillWhere([&](double x, double y) { return distance(x, y) <= kInfieldRadius + 0.5; },
                  Ink(kWhite));
  image.FillWhere(
      [&](double x, double y) {
        if (distance(x, y) > kInfieldRadius - 0.5) return false;
        // Mown stripes across the infield.
        return static_cast<int>(std::floor((x - kTrackCentreX) / 10.0)) % 2 == 0;
      },
      Ink(kGrass));
  image.FillWhere(
      [&](double x, double y) {
        if (distance(x, y) > kInfieldRadius - 0.5) return false;
        return static_cast<int>(std::floor((x - kTrackCentreX) / 10.0)) % 2 != 0;
      },
      Ink(kGrassLight));
  // The finish line across the lanes of the home straight.
  image.FillRect(static_cast<int>(kTrackCentreX + kTrackHalfLength) - 12,
                 static_cast<int>(kTrackCentreY + kInfieldRadius) + 1, 2,
                 static_cast<int>(kLaneWidth * kLanes), Ink(kWhite));
}

void DrawEventCount(Image& image, const EditionArt& art) {
  const std::string count = std::to_string(art.eventCount);
  const int top = static_cast<int>(kTrackCentreY) - 27;
  TextStyle digits{.scale = 6, .letterGap = 4, .bold = true, .colour = Ink(kInk)};
  DrawTextCentred(image, static_cast<int>(kTrackCentreX) + 2, top + 2, count, digits);
  digits.colour = Ink(kWhite);
  DrawTextCentred(image, static_cast<int>(kTrackCentreX), top, count, digits);
  const TextStyle events{.scale = 1, .letterGap = 1, .bold = true, .colour = Ink(kWhite)};
  DrawTextCentred(image, static_cast<int>(kTrackCentreX), top + 44, "events", events);
}

void DrawVersion(Image& image, std::string_view version) {
  const TextStyle style{.scale = 2, .letterGap = 2, .bold = false, .colour = Ink(kSlate)};
  DrawTextCentred(image, image.width / 2, 206, "Version " + std::string(version), style);
}

}  // namespace

const std::array<std::uint32_t, 16> kAboutPalette = {
    0x0A1A33,  // night
    0x14325E,  // navy
    0x1F4E8C,  // blue
    0x7FA7D9,  // sky
    0xC9DAF0,  // mist
    0xFFFFFF,  // white
    0xF3F5F8,  // paper
    0xD5DAE1,  // silver
    0x56606D,  // slate
    0x1B2330,  // ink
    0xC0533A,  // track
    0x8E3826,  // track, shaded
    0x3C8A4A,  // grass
    0x4FA35C,  // grass, light
    0xF2C14E,  // gold
    0xB68A22,  // gold, shaded
};

Image DrawAboutPicture(const EditionArt& art, std::string_view version) {
  Image image(kAboutWidth, kAboutHeight, Ink(kPaper));
  DrawBand(image);
  DrawTitle(image, art);
  DrawTrack(image);
  DrawEventCount(image, art);
  DrawVersion(image, version);
  return image;
}

}  // namespace resource_builder
