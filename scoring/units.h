// The length units of the scoring tables against the inch and the metre in which Field marks
// are typed.
#pragma once

#include "edition.h"

namespace scoring_detail {

// Exactly 2.54 cm to the inch. A unit that is no length (seconds) takes the number as it is.
constexpr double StandardUnitsPerInch(StandardUnit unit) {
  switch (unit) {
    case StandardUnit::Centimetres:
      return 2.54;
    case StandardUnit::Metres:
      return 0.0254;
    case StandardUnit::Seconds:
      break;
  }
  return 1.0;
}

// How many of the unit go to the metre; seconds take the number as it is.
constexpr double StandardUnitsPerMetre(StandardUnit unit) {
  switch (unit) {
    case StandardUnit::Centimetres:
      return 100.0;
    case StandardUnit::Metres:
    case StandardUnit::Seconds:
      break;
  }
  return 1.0;
}

}  // namespace scoring_detail
