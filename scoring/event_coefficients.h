// The coefficients of the scoring tables for combined events, one set per event, and the
// correction each track event adds to a hand time. The disciplines name their events from these.
#pragma once

#include "edition.h"

namespace event_coefficients {

struct Event {
  EventKind kind;
  double a;
  double b;
  double c;
  StandardUnit unit;
  std::int32_t handTimeHundredths;
};

// Hand-time corrections: races up to 200 m and all hurdle races, the 400 m, 800 m and longer.
constexpr std::int32_t kSprint = 24;
constexpr std::int32_t kQuarter = 14;
constexpr std::int32_t kDistance = 0;

using U = StandardUnit;

namespace men {
constexpr Event k60m{Track, 58.015, 11.5, 1.81, U::Seconds, kSprint};
constexpr Event k100m{Track, 25.4347, 18, 1.81, U::Seconds, kSprint};
constexpr Event k400m{Track, 1.53775, 82, 1.81, U::Seconds, kQuarter};
constexpr Event k1000m{Track, 0.08713, 305.5, 1.85, U::Seconds, kDistance};
constexpr Event k1500m{Track, 0.03768, 480, 1.85, U::Seconds, kDistance};
constexpr Event k60mHurdles{Track, 20.5173, 15.5, 1.92, U::Seconds, kSprint};
constexpr Event k110mHurdles{Track, 5.74352, 28.5, 1.92, U::Seconds, kSprint};
constexpr Event kLongJump{Field, 0.14354, 220, 1.4, U::Centimetres, 0};
constexpr Event kHighJump{Field, 0.8465, 75, 1.42, U::Centimetres, 0};
constexpr Event kPoleVault{Field, 0.2797, 100, 1.35, U::Centimetres, 0};
constexpr Event kShotPut{Field, 51.39, 1.5, 1.05, U::Metres, 0};
constexpr Event kDiscus{Field, 12.91, 4, 1.1, U::Metres, 0};
constexpr Event kJavelin{Field, 10.14, 7, 1.08, U::Metres, 0};
}  // namespace men

namespace women {
constexpr Event k100m{Track, 17.857, 21, 1.81, U::Seconds, kSprint};
constexpr Event k200m{Track, 4.99087, 42.5, 1.81, U::Seconds, kSprint};
constexpr Event k400m{Track, 1.34285, 91.7, 1.81, U::Seconds, kQuarter};
constexpr Event k800m{Track, 0.11193, 254, 1.88, U::Seconds, kDistance};
constexpr Event k1500m{Track, 0.02883, 535, 1.88, U::Seconds, kDistance};
constexpr Event k60mHurdles{Track, 20.0479, 17, 1.835, U::Seconds, kSprint};
constexpr Event k100mHurdles{Track, 9.23076, 26.7, 1.835, U::Seconds, kSprint};
constexpr Event kLongJump{Field, 0.188807, 210, 1.41, U::Centimetres, 0};
constexpr Event kHighJump{Field, 1.84523, 75, 1.348, U::Centimetres, 0};
constexpr Event kPoleVault{Field, 0.44125, 100, 1.35, U::Centimetres, 0};
constexpr Event kShotPut{Field, 56.0211, 1.5, 1.05, U::Metres, 0};
// 12.3311, not the 12.331 of some libraries, which loses a point at some marks.
constexpr Event kDiscus{Field, 12.3311, 3, 1.1, U::Metres, 0};
constexpr Event kJavelin{Field, 15.9803, 3.8, 1.04, U::Metres, 0};
}  // namespace women

}  // namespace event_coefficients
