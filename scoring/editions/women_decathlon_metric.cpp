// The women's decathlon in metric units: the program women-decathlon-metric.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m (sec)", women::k100m),         Row(u"Discus throw (m)", women::kDiscus),
    Row(u"Pole vault (m)", women::kPoleVault), Row(u"Javelin throw (m)", women::kJavelin),
    Row(u"400 m (sec)", women::k400m),         Row(u"100 m hurdles (sec)", women::k100mHurdles),
    Row(u"Long jump (m)", women::kLongJump),   Row(u"Shot put (m)", women::kShotPut),
    Row(u"High jump (m)", women::kHighJump),   Row(u"1500 m (sec)", women::k1500m),
};

}  // namespace

const Edition kWomenDecathlonMetricEdition = {
    u"Tenscore Women - Metric",
    u"women-decathlon-metric.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    true,
    MarkUnits::Metric,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
