#pragma once

#include "state/nav/lat_lon.h"

// Where the aircraft really is. The avionics navigate by g_PresentPosition.
inline LatLon g_AircraftPosition{0, 0};
inline LatLon g_AircraftPositionPrevious{0, 0};
