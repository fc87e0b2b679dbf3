#pragma once

#include "state/act_mod_pair.h"
#include "state/cdu/page_numbers.h"
#include "state/route/route_list.h"
#include "state/route/route_status.h"

inline RouteList g_ActiveRoute;   // its first leg is the active waypoint; before activation, the route being entered
inline RouteList g_ModRoute;      // empty unless a modification is pending
inline RouteList g_GuidanceRoute; // what LNAV flies: the active route, or its offset path

inline RouteList& Route(Copy copy) { return copy == Copy::Mod ? g_ModRoute : g_ActiveRoute; }

// The route that the pages show and their entries change.
inline RouteList& ShownRoute() { return Route(ShownRouteCopy()); }

// The leg on a line, from 0, of that CDU's LEGS or RTE DATA page; null on an empty line.
inline RouteLeg* LegOnLegsLine(Side cdu, int line) {
    return ShownRoute().Listed(kLegsPerPage * (g_LegsPageNumber[cdu] - 1) + line);
}
