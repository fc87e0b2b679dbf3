#pragma once

// Both are called without the module lock.

#include "displays/overlays/map_slots.h"
#include "displays/overlays/radar_returns.h"

// Where on the map the returns were received, and how far they are turned against it.
struct RadarPlace {
    Point origin;
    double angleDeg;
};

SharedImage DrawRadarReturns(const RadarReturns& returns, const RadarLevels& levels, RadarPlace place,
                             const MapTarget& target);
SharedImage DrawRadarTestPattern(bool withWindshear, const MapTarget& target);
