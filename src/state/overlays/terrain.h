#pragma once

#include <array>

#include "common/side.h"
#include "state/nav/lat_lon.h"

enum class TerrainHazard { None, Caution, Warning };

struct LocalTerrainCell {
    LatLon position{0, 0};
    double elevationFt = 0;
    TerrainHazard hazard = TerrainHazard::None; // judged by the GPWS look-ahead
};

// The ground around the aircraft while it flies low: rows from north to south, cells from west to east, half a mile
// apart.
inline constexpr int kLocalTerrainCells = 33;
using LocalTerrainGrid = std::array<std::array<LocalTerrainCell, kLocalTerrainCells>, kLocalTerrainCells>;

inline LocalTerrainGrid g_LocalTerrainGrid{};

inline PerSide<bool> g_TerrainRedrawRequest{};

// The highest and lowest ground in the side's last picture.
inline PerSide<double> g_TerrainPeakHigh{-100000, -100000}; // ft
inline PerSide<double> g_TerrainPeakLow{100000, 100000};    // ft

// The ground ahead along the heading, evenly spaced out to the map's range.
inline PerSide<std::array<double, 50>> g_VsdTerrainProfile{}; // ft
