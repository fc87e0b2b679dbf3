#pragma once

#include <array>

#include "state/nav/lat_lon.h"

// Point i is where the aircraft will be in i seconds on its present track or turn.
inline std::array<LatLon, 90> g_VsdPathPoints{};
