#pragma once

#include <string>
#include <string_view>

#include "common/side.h"

// The name under which a waypoint made from an entry or an identifier is shown; the shown route has no such name yet.
std::string MakeUniqueWaypointName(std::string_view source);

// The prefix with the number after the highest that it has in the shown route.
std::string NextWaypointName(std::string_view prefix);

// The name of a FIX INFO fix.
std::string ParseLatLonEntry(std::string_view entry);

enum class Transition { Altitude, Level };

// "5000" or "FL350".
std::string FormatAltitudeOrFlightLevel(int altitudeFt, Transition transition);

struct SlashParts {
    std::string left;
    std::string right;
};

SlashParts SplitAtSlash(std::string_view entry, Side sideWithoutSlash);
