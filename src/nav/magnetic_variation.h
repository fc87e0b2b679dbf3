#pragma once

#include "state/nav/lat_lon.h"

// Without the simulator's variation file, the variation is zero everywhere.
void LoadMagVarTable();

// What to add to a true bearing to make it magnetic: positive where the variation is west.
double MagVarAt(LatLon position);
