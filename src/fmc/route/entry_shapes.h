#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "state/nav/lat_lon.h"

// The scratchpad entries that define a waypoint of the crew's own. The results point into the entry.

// In a shape, d is a digit, X is N or S, and Y is E or W; all else stands for itself.
bool HasShape(std::string_view text, std::string_view shape);
bool HasAnyShape(std::string_view text, std::initializer_list<std::string_view> shapes);

// "N47W008", "N4723.4W00832.1" and the forms between them.
bool HasLatLonShape(std::string_view entry);

// Those of them that give tenths wherever they give minutes. HOLD AT and FIX INFO know no others.
bool HasStrictLatLonShape(std::string_view entry);

// Of an entry that has such a shape. Neither the degrees nor the minutes are checked.
LatLon ReadLatLon(std::string_view entry);

// "5" to "999.9".
bool HasDistanceShape(std::string_view text);

// False for an empty text.
bool IsAllLetters(std::string_view text);

inline constexpr int kHighestBearingDeg = 360;
inline constexpr std::size_t kBearingDigits = 3;
inline constexpr std::size_t kLongestPlace = 5;
inline constexpr std::size_t kLongestStation = 4;

struct PlaceBearing {
    std::string_view place;
    int bearing = 0;
};

struct PlaceBearingDistance : PlaceBearing {
    double distanceNm = 0;
};

struct TwoPlaceBearings {
    PlaceBearing first;
    PlaceBearing second;

    bool InRange() const { return first.bearing <= kHighestBearingDeg && second.bearing <= kHighestBearingDeg; }
};

std::optional<PlaceBearingDistance> ReadPlaceBearingDistance(std::string_view entry); // "ALDER090/12.5"

// "AAA090/MID180". Most pages take only places as short as a station's identifier.
std::optional<TwoPlaceBearings> ReadTwoPlaceBearings(std::string_view entry,
                                                     std::size_t longestPlace = kLongestStation);
