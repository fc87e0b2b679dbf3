#pragma once

#include "displays/overlays/terrain_classes.h"

struct TerrainPicture {
    MapTarget target;
    SharedImage image;
    double highestFt = kNoHighestTerrainFt;
    double lowestFt = kNoLowestTerrainFt;
};

// The terrain, or the pattern of the self-test. Called without the module lock.
TerrainPicture DrawTerrainPicture(const TerrainScene& scene, const MapTarget& target);
