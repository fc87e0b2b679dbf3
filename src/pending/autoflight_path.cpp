/*
 * Leaves the steering state as it finds it; SteerLnav has no effect.
 */
#include "autoflight/path/lnav_steering.h"

void SteerLnav() {}
