// The decathlon in metric units: the program tenscore-metric.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m (sec)", men::k100m),          Row(u"Long jump (m)", men::kLongJump),
    Row(u"Shot put (m)", men::kShotPut),      Row(u"High jump (m)", men::kHighJump),
    Row(u"400 m (sec)", men::k400m),          Row(u"110 m hurdles (sec)", men::k110mHurdles),
    Row(u"Discus throw (m)", men::kDiscus),   Row(u"Pole vault (m)", men::kPoleVault),
    Row(u"Javelin Throw (m)", men::kJavelin), Row(u"1500 m (sec)", men::k1500m),
};

}  // namespace

const Edition kDecathlonMetricEdition = {
    u"Tenscore - Metric",
    u"tenscore-metric.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    true,
    MarkUnits::Metric,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
