// The heptathlon in metric units: the program heptathlon-metric.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m hurdles (sec)", women::k100mHurdles),
    Row(u"High jump (m)", women::kHighJump),
    Row(u"Shot put (m)", women::kShotPut),
    Row(u"200 m (sec)", women::k200m),
    Row(u"Long jump (m)", women::kLongJump),
    Row(u"Javelin throw (m)", women::kJavelin),
    Row(u"800 m (sec)", women::k800m),
};

}  // namespace

const Edition kHeptathlonMetricEdition = {
    u"Sevenscore - Metric",
    u"heptathlon-metric.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::Metric,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
