#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "nav/geodesy.h"

inline void PrintTo(LatLon position, std::ostream* out) { *out << position.lat << ", " << position.lon; }

// So many nm north and east of where the equator meets the prime meridian. The earth is flat enough there.
constexpr LatLon Nm(double north, double east) { return {north / kNmPerDegree, east / kNmPerDegree}; }

MATCHER_P2(WithinNmOf, toleranceNm, place, "") {
    return IsValidPosition(arg) && GreatCircleDistanceNm(arg, place) <= toleranceNm;
}

inline auto IsAt(LatLon place) { return WithinNmOf(0.01, place); }
