#pragma once

#include "state/route/route.h"

// The altitude constraint that the CLB or the DES page looks ahead to.

// The first leg that has a constraint or lies outside that phase. Null at the end of the route and before activation.
inline RouteLeg* EndOfFreeLegs(RouteList& route, LegPhase phase) {
    RouteLeg* leg = g_RouteActivated ? route.First() : nullptr;
    while (leg && leg->phase == phase && leg->altType == AltType::None) leg = leg->next;
    return leg;
}

inline RouteLeg* NextConstraint(RouteList& route, LegPhase phase) {
    RouteLeg* const leg = EndOfFreeLegs(route, phase);
    return leg && leg->phase == phase ? leg : nullptr;
}
