#pragma once

// Both are called without the module lock.

#include "displays/overlays/map_slots.h"
#include "displays/overlays/radar_returns.h"

// Where on the map the returns were received, and how far they are turned against it.
struct RadarPlace {
    Point origin;
    double angleDeg;
};

// The levels are for the blends between cells; each whole cell keeps the level it was given.
SharedImage DrawRadarReturns(const RadarReturns& returns, const RadarLevels& blendLevels, RadarPlace place,
                             const MapTarget& target);
SharedImage DrawRadarTestPattern(bool withWindshear, const MapTarget& target);
