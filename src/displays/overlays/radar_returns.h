#pragma once

// The echoes that the weather engine delivers, and their colour levels.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/nav/lat_lon.h"

inline constexpr double kRadarRangeNm = 160; // ahead, and to either side
inline constexpr int kTurbulenceLevel = 9;

// By intensity: 0 for no echo, 1 to 8 from light to heavy rain, or turbulence.
using RadarLevels = std::array<std::uint8_t, 256>;

struct RadarReturns {
    // The farthest row first, each from left to right.
    std::uint8_t At(int row, int column) const { return intensities[row * 2 * rows + column]; }

    int rows = 0; // of twice as many cells
    std::vector<std::uint8_t> intensities;
    // Of the aircraft when they came.
    LatLon position;
    double heading = 0;
    // The cells' levels, as they were given when the returns came or when the gain last changed: a change of mode,
    // or the radar coming back, shows in their colours only with the next returns.
    RadarLevels levels{};
};

// On every tick: takes over the last delivery, if there is a new one.
void TakeRadarDelivery();

// Null before the first.
std::shared_ptr<const RadarReturns> LatestRadarReturns();

// As the mode, the gain and the radar now give them.
RadarLevels RadarReturnLevels();
