// The women's decathlon in US units: the program women-decathlon.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m (sec)", women::k100m),          Row(u"Discus throw (ft)", women::kDiscus),
    Row(u"Pole vault (ft)", women::kPoleVault), Row(u"Javelin throw (ft)", women::kJavelin),
    Row(u"400 m (sec)", women::k400m),          Row(u"100 m hurdles (sec)", women::k100mHurdles),
    Row(u"Long jump (ft)", women::kLongJump),   Row(u"Shot put (ft)", women::kShotPut),
    Row(u"High jump (ft)", women::kHighJump),   Row(u"1500 m (sec)", women::k1500m),
};

}  // namespace

const Edition kWomenDecathlonEdition = {
    u"Tenscore Women - US",
    u"women-decathlon.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    true,
    MarkUnits::US,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
