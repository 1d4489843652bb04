// Editions derived from their discipline: each discipline's events are written once
// (scoring/disciplines.h), and its US and metric editions take from it their labels ("Long
// jump (ft)", "Long jump (m)"), titles, log names and units. The texts are built at compile
// time into arrays of static storage, which the edition's record points into.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scoring/edition.h"
#include "scoring/event_coefficients.h"

struct DisciplineEvent {
  std::u16string_view name;  // "Long jump": the label without its unit
  event_coefficients::Event coefficients;
};

template <std::size_t N>
struct Discipline {
  std::u16string_view title;    // "Tenscore": the edition's title before " - US"
  std::u16string_view program;  // "tenscore": the program's name in US units, and its log's
  std::int32_t rowsPerPage;
  // The events of the first day, where a discipline's results give day subtotals (the
  // decathlons); 0 where they do not.
  std::int32_t dayOneEvents;
  std::array<DisciplineEvent, N> events;
};

// How a program shows the marks needed: the first two programs in whole seconds and inches
// with their narrower performance cells, the others at the resolution results are measured in.
struct SheetStyle {
  MarkResolution markResolution;
  RowLayout rowLayout;
};
inline constexpr SheetStyle kClassicSheet{MarkResolution::Whole, RowLayout::Classic};
inline constexpr SheetStyle kMeasuredSheet{MarkResolution::Measured, RowLayout::WideMarks};

namespace edition_derivation {

inline constexpr std::size_t kTextRoom = 40;  // every label, title and log name, with its end
using Text = std::array<char16_t, kTextRoom>;

// Never defined and not constexpr: a text longer than its room stops the compilation.
void TextLongerThanItsRoom();

constexpr void Append(Text& text, std::size_t& length, std::u16string_view part) {
  for (char16_t c : part) {
    if (length + 1 >= kTextRoom) TextLongerThanItsRoom();
    text[length++] = c;
  }
}

constexpr Text Joined(std::u16string_view first, std::u16string_view second,
                      std::u16string_view third = {}) {
  Text text{};
  std::size_t length = 0;
  Append(text, length, first);
  Append(text, length, second);
  Append(text, length, third);
  return text;
}

}  // namespace edition_derivation

template <std::size_t N>
struct EditionTexts {
  edition_derivation::Text title;
  edition_derivation::Text logFileName;
  std::array<edition_derivation::Text, N> labels;
};

template <std::size_t N>
constexpr EditionTexts<N> TextsOf(const Discipline<N>& discipline, MarkUnits units) {
  using edition_derivation::Joined;
  const bool metric = units == MarkUnits::Metric;
  EditionTexts<N> texts{
      Joined(discipline.title, metric ? u" - Metric" : u" - US"),
      Joined(discipline.program, metric ? u"-metric" : u"", u".txt"),
      {},
  };
  for (std::size_t i = 0; i < N; ++i) {
    const DisciplineEvent& event = discipline.events[i];
    const std::u16string_view unit = event.coefficients.kind == Track ? u" (sec)"
                                     : metric                         ? u" (m)"
                                                                      : u" (ft)";
    texts.labels[i] = Joined(event.name, unit);
  }
  return texts;
}

// The rows of an edition; `texts` must be of static storage, since the rows point into it.
template <std::size_t N>
constexpr std::array<EventSpec, N> RowsOf(const Discipline<N>& discipline,
                                          const EditionTexts<N>& texts) {
  std::array<EventSpec, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    const event_coefficients::Event& e = discipline.events[i].coefficients;
    rows[i] = {
        .label = texts.labels[i].data(),
        .kind = e.kind,
        .a = e.a,
        .b = e.b,
        .c = e.c,
        .unit = e.unit,
        .handTimeHundredths = e.handTimeHundredths,
    };
  }
  return rows;
}

// The record of an edition; `texts` and `rows` must be of static storage.
template <std::size_t N>
constexpr Edition EditionOf(const Discipline<N>& discipline, MarkUnits units, SheetStyle style,
                            const EditionTexts<N>& texts, const std::array<EventSpec, N>& rows) {
  return {
      .title = texts.title.data(),
      .logFileName = texts.logFileName.data(),
      .eventCount = static_cast<std::int32_t>(N),
      .events = rows.data(),
      .rowsPerPage = discipline.rowsPerPage,
      .hasPageToggle = static_cast<std::int32_t>(N) > discipline.rowsPerPage,
      .units = units,
      .markResolution = style.markResolution,
      .rowLayout = style.rowLayout,
      .dayOneEvents = discipline.dayOneEvents,
  };
}
