#pragma once

#include "state/core/aircraft_position.h"
#include "state/systems/position.h"

// The FMC's position, and the aircraft's own while the FMC has none.
inline LatLon BestKnownPosition() {
    return IsValidPosition(g_PresentPosition) ? g_PresentPosition : g_AircraftPosition;
}
