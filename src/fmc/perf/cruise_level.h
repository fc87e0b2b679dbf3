#pragma once

#include "state/perf/cruise.h"

// What it takes to reach that copy's cruise altitude from the present one.
CruisePageMode CruiseLevelChange(Copy copy);

// In a VNAV cruise, turns the CRZ page into CRZ CLB or CRZ DES and back.
void UpdateCruisePageMode();
