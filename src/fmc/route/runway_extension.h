#pragma once

#include "common/side.h"
#include "state/route/airports.h"

// A runway that is chosen without an approach can be given a final of the crew's own: a fix on its extended centre
// line, with the altitude that the path angle gives there. The fix exists once both values are entered.

// In the shown route; null when an approach is chosen, or nothing.
const RunwayEntry* RunwayChosenAlone(RouteEnd end);

// From the scratchpad.
void EnterRunwayExtension(Side cdu, RouteEnd end);
void EnterFinalPathAngle(Side cdu, RouteEnd end);
