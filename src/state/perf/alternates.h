#pragma once

#include <array>
#include <string>

#include "state/markers.h"
#include "state/nav/lat_lon.h"

struct AlternateEntry {
    std::string ident;
    LatLon position;
    bool viaDestination = false; // by the route and its missed approach, not direct

    double distanceToGo = kNoValue;              // nm
    double distanceBeyondDestination = kNoValue; // nm
    double fuelAtArrival = kNoValue;             // kg
    int timeEnRoute = kNoValue;                  // s
};

using AlternateTable = std::array<AlternateEntry, 5>;

inline AlternateTable g_AlternateDestinations{}; // the crew's own
inline AlternateTable g_NearestAirports{};
