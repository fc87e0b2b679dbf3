#pragma once

#include "common/side.h"

// Flies the engaged autothrottle mode, and annunciates it.
void UpdateAutothrottle();

// Moves the lever of each running engine towards the one that gives its N1.
void AutothrottleN1Law(PerSide<double> targetN1Percent);
