// The men's indoor heptathlon in US units: the program indoor-heptathlon.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"60 m (sec)", men::k60m),
    Row(u"Long jump (ft)", men::kLongJump),
    Row(u"Shot put (ft)", men::kShotPut),
    Row(u"High jump (ft)", men::kHighJump),
    Row(u"60 m hurdles (sec)", men::k60mHurdles),
    Row(u"Pole vault (ft)", men::kPoleVault),
    Row(u"1000 m (sec)", men::k1000m),
};

}  // namespace

const Edition kIndoorHeptathlonEdition = {
    u"Sevenscore Indoor - US",
    u"indoor-heptathlon.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::US,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
