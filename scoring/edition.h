// The constant record of one edition of the program, and the event rows of its sheet.
#pragma once

#include <cstdint>

enum EventKind : std::int32_t {
  Track = 0,  // timed: lower is better; the formula works on B minus the performance
  Field = 1,  // measured: higher is better; the formula works on the performance minus B
};

// The unit of an event's coefficient B, the unit in which the scoring tables take its
// performance.
enum class StandardUnit : std::int32_t { Seconds, Centimetres, Metres };

// The units in which an edition's users type Field marks as plain numbers: decimal feet or
// metres. Feet and inches ("23'5\"") read as such in both.
enum class MarkUnits : std::int32_t { US, Metric };

// How fine the mark needed for a number of points is shown: whole seconds and whole inches,
// or the resolution results are measured in (0.01 s; 0.01 m, or a quarter inch in US units).
enum class MarkResolution : std::int32_t { Whole, Measured };

// The columns of the sheet's rows: the performance cell of the first two programs, wide enough
// for whole seconds and inches, or one wide enough for marks to the hundredth and the quarter
// inch, its room taken from the points cell and the gaps between the cells.
enum class RowLayout : std::int32_t { Classic, WideMarks };

struct EventSpec {
  const char16_t* label;  // shown in the row and written to the log
  EventKind kind;
  double a;
  double b;
  double c;
  StandardUnit unit;
  // Added to a hand time (rounded up to the tenth) in a Track row, in hundredths of a second.
  std::int32_t handTimeHundredths;
};

struct Edition {
  const char16_t* title;
  const char16_t* logFileName;
  std::int32_t eventCount;
  const EventSpec* events;
  std::int32_t rowsPerPage;
  bool hasPageToggle;
  MarkUnits units;
  MarkResolution markResolution;
  RowLayout rowLayout;
  // The events of the first day where the results give day subtotals (the decathlons: 5);
  // 0 where they do not.
  std::int32_t dayOneEvents;
};

// Each record is its own translation unit, so that a program holds only the one it names.
extern const Edition kDecathlonEdition;               // tenscore
extern const Edition kHeptathlonEdition;              // heptathlon
extern const Edition kPentathlonEdition;              // pentathlon
extern const Edition kIndoorHeptathlonEdition;        // indoor-heptathlon
extern const Edition kWomenDecathlonEdition;          // women-decathlon
extern const Edition kDecathlonMetricEdition;         // tenscore-metric
extern const Edition kHeptathlonMetricEdition;        // heptathlon-metric
extern const Edition kPentathlonMetricEdition;        // pentathlon-metric
extern const Edition kIndoorHeptathlonMetricEdition;  // indoor-heptathlon-metric
extern const Edition kWomenDecathlonMetricEdition;    // women-decathlon-metric
