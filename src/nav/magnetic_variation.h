#pragma once

#include "state/nav/lat_lon.h"

// Without the simulator's variation file, the variation is zero everywhere.
void LoadMagVarTable();

// How many times the table has been loaded, for those who keep what they worked out from it.
int MagVarTableLoads();

// What to add to a true bearing to make it magnetic: positive where the variation is west.
double MagVarAt(LatLon position);
