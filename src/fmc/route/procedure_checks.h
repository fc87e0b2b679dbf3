#pragma once

#include "state/route/dep_arr.h"

// Whether the STAR chosen in the shown route leads to its landing runway. A variant for that runway that is flown
// exactly the same becomes the chosen one.
bool MatchStarToApproachRunway(DepArrView view);

// In the shown route, an end of the arrival that is no runway becomes a plain waypoint.
void ClearApproachEndMark();

// In both routes, a waypoint that ends one part and begins the next is kept once.
void RemoveDuplicateProcedureWaypoints();
