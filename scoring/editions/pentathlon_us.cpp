// The women's indoor pentathlon in US units: the program pentathlon.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"60 m hurdles (sec)", women::k60mHurdles),
    Row(u"High jump (ft)", women::kHighJump),
    Row(u"Shot put (ft)", women::kShotPut),
    Row(u"Long jump (ft)", women::kLongJump),
    Row(u"800 m (sec)", women::k800m),
};

}  // namespace

const Edition kPentathlonEdition = {
    u"Fivescore - US",
    u"pentathlon.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::US,
    MarkResolution::Measured,
    RowLayout::WideMarks,
};
