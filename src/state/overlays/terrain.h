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
inline constexpr double kLocalTerrainCellNm = 0.5;
using LocalTerrainGrid = std::array<std::array<LocalTerrainCell, kLocalTerrainCells>, kLocalTerrainCells>;

inline LocalTerrainGrid g_LocalTerrainGrid{};

struct MapTerrainCell {
    LatLon position;
    double elevationFt = 0;
};

// The ground under the side's map, in the same order, and a twentieth of the selected range apart.
inline constexpr int kMapTerrainCells = 50;
using MapTerrainGrid = std::array<std::array<MapTerrainCell, kMapTerrainCells>, kMapTerrainCells>;
inline PerSide<MapTerrainGrid> g_TerrainGrid{};

inline PerSide<bool> g_TerrainRedrawRequest{};

// The long self-test shows an empty picture until its countdown is down to this.
inline constexpr int kTerrainTestPatternFromTicks = 950;

// The highest and lowest ground in the side's last picture.
inline constexpr double kNoHighestTerrainFt = -100000;
inline constexpr double kNoLowestTerrainFt = 100000;
inline auto g_TerrainPeakHigh = PerSide<double>::Filled(kNoHighestTerrainFt); // ft
inline auto g_TerrainPeakLow = PerSide<double>::Filled(kNoLowestTerrainFt);   // ft

// The ground ahead along the heading, evenly spaced out to the map's range.
using TerrainProfile = std::array<double, 50>;
inline PerSide<TerrainProfile> g_VsdTerrainProfile{}; // ft
