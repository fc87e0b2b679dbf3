#pragma once

// How the ground of the map grid compares with the aircraft.

#include <array>

#include "displays/overlays/map_slots.h"
#include "state/overlays/terrain.h"

// In the order in which they are painted.
enum class TerrainClass { None, FarBelow, Below, Level, Above, FarAbove, Sea, Peak, Caution, Warning };

// All that a picture depends on, copied so that it can be drawn without the module lock.
struct TerrainScene {
    static TerrainScene Of(Side side);

    // From the aircraft, with magnetic north up.
    Point OffsetOf(LatLon position, const MapGeometry& map) const;

    MapTerrainGrid grid;
    LocalTerrainGrid localGrid;
    PicturePose pose;
    double altitudeFt;
    double runwayElevationFt;
    bool gearDown;
    bool showsSea;
    bool showsPeaks;
    Countdown selfTest;
};

struct ClassifiedCell {
    TerrainClass terrainClass = TerrainClass::None;
    Point offset;
    bool visible = false;
};

struct ClassifiedTerrain {
    std::array<std::array<ClassifiedCell, kMapTerrainCells>, kMapTerrainCells> cells;
    // Of the visible ones.
    double highestFt = kNoHighestTerrainFt;
    double lowestFt = kNoLowestTerrainFt;
};

TerrainClass ClassOfElevation(double elevationFt, const TerrainScene& scene);
ClassifiedTerrain ClassifyTerrain(const TerrainScene& scene, const MapTarget& target);
