// The women's indoor pentathlon in metric units: the program pentathlon-metric.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"60 m hurdles (sec)", women::k60mHurdles),
    Row(u"High jump (m)", women::kHighJump),
    Row(u"Shot put (m)", women::kShotPut),
    Row(u"Long jump (m)", women::kLongJump),
    Row(u"800 m (sec)", women::k800m),
};

}  // namespace

const Edition kPentathlonMetricEdition = {
    u"Fivescore - Metric",
    u"pentathlon-metric.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::Metric,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
