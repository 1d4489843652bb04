// The men's indoor heptathlon in metric units: the program indoor-heptathlon-metric.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"60 m (sec)", men::k60m),
    Row(u"Long jump (m)", men::kLongJump),
    Row(u"Shot put (m)", men::kShotPut),
    Row(u"High jump (m)", men::kHighJump),
    Row(u"60 m hurdles (sec)", men::k60mHurdles),
    Row(u"Pole vault (m)", men::kPoleVault),
    Row(u"1000 m (sec)", men::k1000m),
};

}  // namespace

const Edition kIndoorHeptathlonMetricEdition = {
    u"Sevenscore Indoor - Metric",
    u"indoor-heptathlon-metric.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::Metric,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
