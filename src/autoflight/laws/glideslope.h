#pragma once

#include "state/autoflight/fma.h"

// G/S and G/P: capture, tracking, flare and touchdown.
void FlyGlideslope();

// The vertical guidance of an approach comes from the FMC, not from a receiver.
bool UsesIanPath();
ArmedPitchFma ArmedGlidePath();
