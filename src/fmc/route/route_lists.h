#pragma once

#include "state/route/route_list.h"

// A copy to become another of the three routes. It has no offset preview and no descent predictions yet.
RouteList CopyOfRoute(const RouteList& route);

// A leg as a point behind the aircraft.
RouteLeg AsFromRecord(RouteLeg leg);

void ClearModificationMarks(RouteList& route);

RouteLeg NewDiscontinuity();

// Breaks the route between two neighbouring legs, unless one is missing or a discontinuity itself.
void InsertDiscontinuity(RouteList& route, const RouteLeg* prev, RouteLeg* next);

// Of the active route.
bool RouteHasRunwayLeg();
