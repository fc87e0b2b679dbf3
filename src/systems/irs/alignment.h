#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/nav/lat_lon.h"

// Nearer to the poles the earth's rotation is too faint to align by.
inline constexpr double kMaxAlignLatitudeDeg = 78.25;

// Then it shuts down to spare the battery.
inline constexpr int kRightIrsOnDcTicks = Minutes(5);

// One tick of a unit's alignment, from the power-up test to NAV.
void UpdateAlignment(Side irs);

bool StillEnoughToAlign();

// Less than a degree off in latitude and in longitude, so that a unit accepts it.
bool NearTruePosition(LatLon position);
