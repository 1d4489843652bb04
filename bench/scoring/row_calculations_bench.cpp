// One row calculation each way, text in and text out, for every event of the two first
// editions and some of the others (marks needed to the hundredth, metric marks, a hand time):
// the steps of a to-points and of a to-performance press, against the floor of a bare pow,
// the one call of the scoring formula, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"
#include "scoring/sheet_mark.h"

namespace {

struct EventMarks {
  const Edition* edition;
  int row;
  const char* performance;
  const char* points;
};

constexpr EventMarks kEvents[] = {
    {&kDecathlonEdition, 0, "10.5", "975"},
    {&kDecathlonEdition, 1, "23'5\"", "846"},
    {&kDecathlonEdition, 2, "50'2\"", "800"},
    {&kDecathlonEdition, 3, "6'8\"", "833"},
    {&kDecathlonEdition, 4, "46.53", "982"},
    {&kDecathlonEdition, 5, "14.0", "975"},
    {&kDecathlonEdition, 6, "150'", "782"},
    {&kDecathlonEdition, 7, "16'", "873"},
    {&kDecathlonEdition, 8, "200'", "752"},
    {&kDecathlonEdition, 9, "4:05.3", "915"},
    {&kHeptathlonEdition, 0, "13.5", "1050"},
    {&kHeptathlonEdition, 1, "5'10\"", "951"},
    {&kHeptathlonEdition, 2, "45", "775"},
    {&kHeptathlonEdition, 3, "23.8", "1000"},
    {&kHeptathlonEdition, 4, "20'6\"", "927"},
    {&kHeptathlonEdition, 5, "150'", "777"},
    {&kHeptathlonEdition, 6, "2:10", "965"},
    {&kIndoorHeptathlonEdition, 6, "2:32.77", "955"},
    {&kIndoorHeptathlonEdition, 1, "26'9.25\"", "1102"},
    {&kPentathlonMetricEdition, 3, "6.59", "1036"},
    {&kWomenDecathlonMetricEdition, 0, "12.3h", "851"},
    {&kDecathlonMetricEdition, 9, "4:36.11", "705"},
};

// The event's label, ASCII as all labels are, for the report.
std::string Label(const EventMarks& e) {
  const std::u16string label = e.edition->events[e.row].label;
  const std::u16string title = e.edition->title;
  return std::string(title.begin(), title.end()) + ": " + std::string(label.begin(), label.end());
}

// The to-points press: the mark read by the sheet's strict reading, its points written.
std::string PointsText(const Edition& edition, const EventSpec& spec,
                       const std::string& performance) {
  const SheetMark mark = ReadSheetMark(edition, spec, performance);
  return mark.status == MarkStatus::Scored ? FormatPoints(mark.points) : std::string();
}

std::string PerformanceText(const Edition& edition, const EventSpec& spec,
                            const std::string& points) {
  return MarkNeeded(edition, spec, ReadSheetPoints(points).points);
}

void BM_ToPoints(benchmark::State& state) {
  const EventMarks& e = kEvents[state.range(0)];
  const EventSpec& spec = e.edition->events[e.row];
  const std::string text = e.performance;
  for (auto _ : state) benchmark::DoNotOptimize(PointsText(*e.edition, spec, text));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(Label(e));
}

void BM_ToPerformance(benchmark::State& state) {
  const EventMarks& e = kEvents[state.range(0)];
  const EventSpec& spec = e.edition->events[e.row];
  const std::string text = e.points;
  for (auto _ : state) benchmark::DoNotOptimize(PerformanceText(*e.edition, spec, text));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(Label(e));
}

// The floor: the formula's power alone, A (B - P)^C, on the events' own coefficients.
void BM_BarePow(benchmark::State& state) {
  const EventMarks& e = kEvents[state.range(0)];
  const EventSpec& spec = e.edition->events[e.row];
  double difference = spec.b * 0.4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(difference);
    benchmark::DoNotOptimize(spec.a * std::pow(difference, spec.c));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(Label(e));
}

// Argument: the index into kEvents.
BENCHMARK(BM_BarePow)->DenseRange(0, static_cast<int>(std::size(kEvents)) - 1);
BENCHMARK(BM_ToPoints)->DenseRange(0, static_cast<int>(std::size(kEvents)) - 1);
BENCHMARK(BM_ToPerformance)->DenseRange(0, static_cast<int>(std::size(kEvents)) - 1);

}  // namespace
