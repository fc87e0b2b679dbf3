#pragma once

#include "state/route/fix_info.h"

// Finds where the active route crosses the radials and distances of every record in use.
void ComputeFixInfo();

// False when no point of the route lies abeam the fix.
bool ComputeFixAbeamPoint(FixInfoRecord& record);
