#pragma once

#include "common/side.h"
#include "state/route/route_leg.h"

// The leg of that CDU's RTE HOLD page, which has a HoldRecord; null when the shown route has no such hold.
RouteLeg* ShownHoldLeg(Side cdu);
