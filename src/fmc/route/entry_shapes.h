#pragma once

#include <optional>
#include <string_view>

// The scratchpad entries that define a waypoint of the crew's own. The results point into the entry.

// In a shape, d is a digit, X is N or S, and Y is E or W; all else stands for itself.
bool HasShape(std::string_view text, std::string_view shape);

// "N47W008", "N4723.4W00832.1" and the forms between them.
bool HasLatLonShape(std::string_view entry);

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
};

std::optional<PlaceBearingDistance> ReadPlaceBearingDistance(std::string_view entry); // "ALDER090/12.5"
std::optional<TwoPlaceBearings> ReadTwoPlaceBearings(std::string_view entry);         // "AAA090/MID180"
