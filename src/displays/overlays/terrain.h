#pragma once

#include "common/side.h"

// Early in the tick: starts a worker for each side whose picture is stale, and brings the terrain up on a new alert.
void UpdateTerrainPictures();

// Late in the tick: samples the map grid, the local grid and the profile anew when the aircraft has moved far enough.
void UpdateTerrainSampling();

// Samples the side's map grid around the present position at once, after TERR or the range was changed.
void RestartTerrainSampling(Side side);
