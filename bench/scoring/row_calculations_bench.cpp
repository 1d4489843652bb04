// One row calculation each way, text in and text out, for every event of the two first
// editions and some of the others (marks needed to the hundredth, metric marks, a hand time):
// the steps of a to-points and of a to-performance press.
#include <benchmark/benchmark.h>

#include <string>

#include "scoring/edition_marks.h"
#include "scoring/row_calculations.h"

namespace {

struct EventMarks {
  const Edition* edition;
  int row;
  const char16_t* performance;
  const char16_t* points;
};

constexpr EventMarks kEvents[] = {
    {&kDecathlonEdition, 0, u"10.5", u"975"},
    {&kDecathlonEdition, 1, u"23'5\"", u"846"},
    {&kDecathlonEdition, 2, u"50'2\"", u"800"},
    {&kDecathlonEdition, 3, u"6'8\"", u"833"},
    {&kDecathlonEdition, 4, u"46.53", u"982"},
    {&kDecathlonEdition, 5, u"14.0", u"975"},
    {&kDecathlonEdition, 6, u"150'", u"782"},
    {&kDecathlonEdition, 7, u"16'", u"873"},
    {&kDecathlonEdition, 8, u"200'", u"752"},
    {&kDecathlonEdition, 9, u"4:05.3", u"915"},
    {&kHeptathlonEdition, 0, u"13.5", u"1050"},
    {&kHeptathlonEdition, 1, u"5'10\"", u"951"},
    {&kHeptathlonEdition, 2, u"45", u"775"},
    {&kHeptathlonEdition, 3, u"23.8", u"1000"},
    {&kHeptathlonEdition, 4, u"20'6\"", u"927"},
    {&kHeptathlonEdition, 5, u"150'", u"777"},
    {&kHeptathlonEdition, 6, u"2:10", u"965"},
    {&kIndoorHeptathlonEdition, 6, u"2:32.77", u"955"},
    {&kIndoorHeptathlonEdition, 1, u"26'9.25\"", u"1102"},
    {&kPentathlonMetricEdition, 3, u"6.59", u"1036"},
    {&kWomenDecathlonMetricEdition, 0, u"12.3h", u"851"},
    {&kDecathlonMetricEdition, 9, u"4:36.11", u"705"},
};

// The event's label, ASCII as all labels are, for the report.
std::string Label(const EventMarks& e) {
  const std::u16string label = e.edition->events[e.row].label;
  const std::u16string title = e.edition->title;
  return std::string(title.begin(), title.end()) + ": " + std::string(label.begin(), label.end());
}

std::u16string PointsText(const Edition& edition, const EventSpec& spec,
                          const std::u16string& performance) {
  const std::optional<std::int32_t> points = PointsForMark(edition, spec, performance);
  return points ? FormatPoints(*points) : u"";
}

std::u16string PerformanceText(const Edition& edition, const EventSpec& spec,
                               const std::u16string& points) {
  return MarkNeeded(edition, spec, ParsePerformance(points));
}

void BM_ToPoints(benchmark::State& state) {
  const EventMarks& e = kEvents[state.range(0)];
  const EventSpec& spec = e.edition->events[e.row];
  const std::u16string text = e.performance;
  for (auto _ : state) benchmark::DoNotOptimize(PointsText(*e.edition, spec, text));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(Label(e));
}

void BM_ToPerformance(benchmark::State& state) {
  const EventMarks& e = kEvents[state.range(0)];
  const EventSpec& spec = e.edition->events[e.row];
  const std::u16string text = e.points;
  for (auto _ : state) benchmark::DoNotOptimize(PerformanceText(*e.edition, spec, text));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(Label(e));
}

// Argument: the index into kEvents.
BENCHMARK(BM_ToPoints)->DenseRange(0, static_cast<int>(std::size(kEvents)) - 1);
BENCHMARK(BM_ToPerformance)->DenseRange(0, static_cast<int>(std::size(kEvents)) - 1);

}  // namespace
