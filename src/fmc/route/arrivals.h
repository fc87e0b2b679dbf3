#pragma once

#include "common/side.h"
#include "state/route/airports.h"

// What the choice of a STAR and that of an approach share. All of it works on the shown route.

// Only one of the two airports has an arrival.
void ClearOtherArrival(RouteEnd end);

// Posts or withdraws the advisory that the STAR does not lead to the landing runway.
void CheckStarFitsRunway(Side cdu);

// An arrival at the origin makes it the destination, if the route has one.
void ReturnToOrigin(Side cdu);

// Exchanges the legs of the chosen STAR for those of its variant for the chosen approach's runway.
void RefitStarToApproach(RouteEnd end);
