#pragma once

#include <string_view>

#include "common/side.h"
#include "state/nav/lat_lon.h"
#include "state/route/pending_entry.h"
#include "state/route/route_leg.h"

// The route entries of the RTE, LEGS and HOLD pages. They read the CDU's scratchpad; lines count from 0.

enum class RouteEntryResult {
    InvalidEntry,
    NotInDatabase,
    InvalidDelete,
    NothingToDo,
    Copied,   // into the scratchpad
    Accepted, // or handed to SELECT DESIRED WPT
};

// Sets and gives the number of RTE pages.
int CountRteRows();

RouteEntryResult SelectRteViaLine(Side cdu, int line);
RouteEntryResult EditRouteDeleteDirect(Side cdu, int line);

// Completes an RTE entry with one of g_Candidates, and turns the LEGS page to the leg that it follows. False when that
// leg has left the route, or the waypoint is not on the airway that it is to end.
bool InsertSelectedWaypoint(Side cdu, int candidate, LegPlace after);

RouteEntryResult SelectLegsLine(Side cdu, int line);
RouteEntryResult EnterLegConstraint(Side cdu, int line);
void DeleteConstraints(RouteLeg& leg);
void EnterWaypointWind(Side cdu, int line);

// Inserts a waypoint before the one on that LEGS line.
void DirectTo(Side cdu, std::string_view name, LatLon position, int line, bool addDiscontinuity);
void CreateDirectToFromRecord();

bool CanCreateAbeamPoints();
void CreateAbeamPoints();

enum class HoldAtResult { InvalidEntry, NotInDatabase, Done, Ambiguous };

HoldAtResult EnterHoldAt(Side cdu, std::string_view entry);

// Puts "HOLD AT" and g_HoldAtText into the scratchpad, for a LEGS key to give that fix its place in the route.
void OfferHoldAt(Side cdu, LatLon position);

// After `at` if that is the fix; otherwise the fix and its hold go before it, or with null at the end of the route.
void InsertHold(Side cdu, RouteLeg* at, std::string_view fixName, LatLon position);
void CountHoldLegs(Side cdu);
