// The length units of the scoring tables against the inch in which Field marks are typed.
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

}  // namespace scoring_detail
