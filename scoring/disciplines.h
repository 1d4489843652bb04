// The five disciplines, each with its events in the order of its sheet. Their US and metric
// editions are derived from these (scoring/edition_derivation.h).
#pragma once

#include "scoring/edition_derivation.h"

namespace disciplines {

using namespace event_coefficients;

// The order of events sets the order of the rows, and dayOneEvents counts from the top, so 100 m
// to 400 m make the first day. Ten events exceed the seven rows of a page, so EditionOf turns the
// page toggle on.
inline constexpr Discipline<10> kDecathlon{
    .title = u"Tenscore",
    .program = u"tenscore",
    .rowsPerPage = 7,
    .dayOneEvents = 5,
    .events = {{
        {u"100 m", men::k100m},
        {u"Long jump", men::kLongJump},
        {u"Shot put", men::kShotPut},
        {u"High jump", men::kHighJump},
        {u"400 m", men::k400m},
        {u"110 m hurdles", men::k110mHurdles},
        {u"Discus throw", men::kDiscus},
        {u"Pole vault", men::kPoleVault},
        {u"Javelin Throw", men::kJavelin},
        {u"1500 m", men::k1500m},
    }},
};

// Seven events just fit seven rows (7 > 7 is false), so there is no page toggle. The count in
// Discipline<7> must match the list: a surplus event fails to compile, but a missing one leaves a
// blank Track row labelled " (sec)".
inline constexpr Discipline<7> kHeptathlon{
    .title = u"Sevenscore",
    .program = u"heptathlon",
    .rowsPerPage = 7,
    .dayOneEvents = 0,
    .events = {{
        {u"100 m hurdles", women::k100mHurdles},
        {u"High jump", women::kHighJump},
        {u"Shot put", women::kShotPut},
        {u"200 m", women::k200m},
        {u"Long jump", women::kLongJump},
        {u"Javelin throw", women::kJavelin},
        {u"800 m", women::k800m},
    }},
};

// All but the 60 m hurdles share their women's coefficients with kHeptathlon, so a change to one
// of those moves the points of both.
inline constexpr Discipline<5> kPentathlon{
    .title = u"Fivescore",
    .program = u"pentathlon",
    .rowsPerPage = 7,
    .dayOneEvents = 0,
    .events = {{
        {u"60 m hurdles", women::k60mHurdles},
        {u"High jump", women::kHighJump},
        {u"Shot put", women::kShotPut},
        {u"Long jump", women::kLongJump},
        {u"800 m", women::k800m},
    }},
};

// Scored with the men's coefficients, unlike kHeptathlon. Its metric log name,
// "indoor-heptathlon-metric.txt", takes 28 of the 39 characters that kTextRoom leaves before the
// terminator.
inline constexpr Discipline<7> kIndoorHeptathlon{
    .title = u"Sevenscore Indoor",
    .program = u"indoor-heptathlon",
    .rowsPerPage = 7,
    .dayOneEvents = 0,
    .events = {{
        {u"60 m", men::k60m},
        {u"Long jump", men::kLongJump},
        {u"Shot put", men::kShotPut},
        {u"High jump", men::kHighJump},
        {u"60 m hurdles", men::k60mHurdles},
        {u"Pole vault", men::kPoleVault},
        {u"1000 m", men::k1000m},
    }},
};

// The order differs from kDecathlon's: moving an event across the fifth place moves it to the
// other day's subtotal.
inline constexpr Discipline<10> kWomenDecathlon{
    .title = u"Tenscore Women",
    .program = u"women-decathlon",
    .rowsPerPage = 7,
    .dayOneEvents = 5,
    .events = {{
        {u"100 m", women::k100m},
        {u"Discus throw", women::kDiscus},
        {u"Pole vault", women::kPoleVault},
        {u"Javelin throw", women::kJavelin},
        {u"400 m", women::k400m},
        {u"100 m hurdles", women::k100mHurdles},
        {u"Long jump", women::kLongJump},
        {u"Shot put", women::kShotPut},
        {u"High jump", women::kHighJump},
        {u"1500 m", women::k1500m},
    }},
};

}  // namespace disciplines
