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

struct EventSpec {
  const char16_t* label;  // shown in the row and written to the log
  EventKind kind;
  double a;
  double b;
  double c;
  StandardUnit unit;
};

struct Edition {
  const char16_t* title;
  const char16_t* logFileName;
  std::int32_t eventCount;
  const EventSpec* events;
  std::int32_t rowsPerPage;
  bool hasPageToggle;
};

extern const Edition kDecathlonEdition;   // tenscore
extern const Edition kHeptathlonEdition;  // heptathlon
