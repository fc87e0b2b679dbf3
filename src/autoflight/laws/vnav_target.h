#pragma once

#include "state/route/route_leg.h"

// The altitude at which VNAV levels next.

struct VnavTarget {
    double altitudeFt;
    const RouteLeg* constrainedLeg = nullptr; // the first constraint ahead
    bool isDescentFloor = false;              // the aircraft must not get below it
    bool isMcpAltitude = false;
};

// By the constraints of the active route, in the present flight phase.
VnavTarget RouteTargetAltitude();

// VNAV does not fly through the selected altitude.
VnavTarget LimitedByMcpAltitude(VnavTarget target);

// As VNAV engages: with its target not below the aircraft it does not begin by descending.
void TakeUpVnavTarget();
