#pragma once

#include "common/side.h"

// In psi, from one engine's bleed.
double BleedDuctPressure(Side engine, double n1Percent, double altitudeFt);
