#pragma once

#include <span>

#include "state/route/fix_info.h"

// Those of g_FixInfo that have a page: all six, or two.
std::span<FixInfoRecord> FixInfoPages();

// Finds where the active route crosses the radials and distances of every record in use.
void ComputeFixInfo();

// False when no point of the route lies abeam the fix.
bool ComputeFixAbeamPoint(FixInfoRecord& record);
