// The two edition records and their event tables: the coefficients of the scoring tables for
// combined events, each row with the unit its coefficient B is given in.
#include <iterator>

#include "edition.h"

namespace {

constexpr EventSpec kDecathlonEvents[] = {
    {u"100 m (sec)", Track, 25.4347, 18, 1.81, StandardUnit::Seconds},
    {u"Long jump (ft)", Field, 0.14354, 220, 1.4, StandardUnit::Centimetres},
    {u"Shot put (ft)", Field, 51.39, 1.5, 1.05, StandardUnit::Metres},
    {u"High jump (ft)", Field, 0.8465, 75, 1.42, StandardUnit::Centimetres},
    {u"400 m (sec)", Track, 1.53775, 82, 1.81, StandardUnit::Seconds},
    {u"110 m hurdles (sec)", Track, 5.74352, 28.5, 1.92, StandardUnit::Seconds},
    {u"Discus throw (ft)", Field, 12.91, 4, 1.1, StandardUnit::Metres},
    {u"Pole vault (ft)", Field, 0.2797, 100, 1.35, StandardUnit::Centimetres},
    {u"Javelin Throw (ft)", Field, 10.14, 7, 1.08, StandardUnit::Metres},
    {u"1500 m (sec)", Track, 0.03768, 480, 1.85, StandardUnit::Seconds},
};

constexpr EventSpec kHeptathlonEvents[] = {
    {u"100 m hurdles (sec)", Track, 9.23076, 26.7, 1.835, StandardUnit::Seconds},
    {u"High jump (ft)", Field, 1.84523, 75, 1.348, StandardUnit::Centimetres},
    {u"Shot put (ft)", Field, 56.0211, 1.5, 1.05, StandardUnit::Metres},
    {u"200 m (sec)", Track, 4.99087, 42.5, 1.81, StandardUnit::Seconds},
    {u"Long jump (ft)", Field, 0.188807, 210, 1.41, StandardUnit::Centimetres},
    {u"Javelin throw (ft)", Field, 15.9803, 3.8, 1.04, StandardUnit::Metres},
    {u"800 m (sec)", Track, 0.11193, 254, 1.88, StandardUnit::Seconds},
};

}  // namespace

const Edition kDecathlonEdition = {
    u"Tenscore - US",
    u"tenscore.txt",
    static_cast<std::int32_t>(std::size(kDecathlonEvents)),
    kDecathlonEvents,
    7,
    true,
};

const Edition kHeptathlonEdition = {
    u"Sevenscore - US",
    u"heptathlon.txt",
    static_cast<std::int32_t>(std::size(kHeptathlonEvents)),
    kHeptathlonEvents,
    7,
    false,
};
