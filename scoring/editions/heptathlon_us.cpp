// The heptathlon in US units: the program heptathlon.
#include <iterator>

#include "scoring/event_coefficients.h"

namespace {

using namespace event_coefficients;

constexpr EventSpec kEvents[] = {
    Row(u"100 m hurdles (sec)", women::k100mHurdles),
    Row(u"High jump (ft)", women::kHighJump),
    Row(u"Shot put (ft)", women::kShotPut),
    Row(u"200 m (sec)", women::k200m),
    Row(u"Long jump (ft)", women::kLongJump),
    Row(u"Javelin throw (ft)", women::kJavelin),
    Row(u"800 m (sec)", women::k800m),
};

}  // namespace

const Edition kHeptathlonEdition = {
    u"Sevenscore - US",
    u"heptathlon.txt",
    static_cast<std::int32_t>(std::size(kEvents)),
    kEvents,
    7,
    false,
    MarkUnits::US,
    MarkResolution::Whole,
    RowLayout::Classic,
};
