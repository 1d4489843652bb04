// The decathlon in US units: the program tenscore.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m (sec)", men::k100m),           Row(u"Long jump (ft)", men::kLongJump),
    Row(u"Shot put (ft)", men::kShotPut),      Row(u"High jump (ft)", men::kHighJump),
    Row(u"400 m (sec)", men::k400m),           Row(u"110 m hurdles (sec)", men::k110mHurdles),
    Row(u"Discus throw (ft)", men::kDiscus),   Row(u"Pole vault (ft)", men::kPoleVault),
    Row(u"Javelin Throw (ft)", men::kJavelin), Row(u"1500 m (sec)", men::k1500m),
};

}  // namespace

const Edition kDecathlonEdition = {
    u"Tenscore - US",
    u"tenscore.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    true,
    MarkUnits::US,
    MarkResolution::Whole,
    RowLayout::Classic,
};
