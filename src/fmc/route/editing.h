#pragma once

#include <string>
#include <string_view>

#include "common/side.h"
#include "state/route/route_list.h"

// What all the editors of the route share.

inline constexpr char kDirectVia[] = "DIRECT";

// The route that an entry may change. On an activated route this begins a modification, unless one is pending. From
// then on it is the shown route, and ShownRouteCopy() names the copy of all that goes with it.
RouteList& BeginRouteEdit(Side cdu);

// A waypoint that is flown direct and shown under its identifier.
RouteLeg NewWaypointLeg(std::string_view ident, LatLon fix);

// The same under a name that the shown route does not have yet.
RouteLeg NewNamedWaypointLeg(std::string_view ident, LatLon fix);

// A point behind the route that the aircraft has not flown over.
RouteLeg NewFromRecord(LatLon fix, double course);

// As a leg holds it; kNoValue unless both positions are known.
double CourseBetween(LatLon from, LatLon to);

// A hold that becomes a leg of another kind is a hold no longer.
void ChangeKind(RouteLeg& leg, LegKind kind, std::string_view via);

// Makes the first leg of the shown route start at the aircraft, until EXEC or ERASE.
void StartDirectTo(RouteLeg& first);

inline bool IsDiscontinuity(const RouteLeg* leg) { return leg && leg->kind == LegKind::Discontinuity; }

// Where legs were taken out from between two discontinuities, one of them is enough.
void MergeDiscontinuities(RouteList& route);

// Turns that CDU's LEGS page, and with it the PLAN map, to a leg of the shown route. The first leg leaves both alone.
void ShowOnLegsPage(Side cdu, const RouteLeg& leg);

// In front of any waiting message.
void CopyToScratchpad(Side cdu, std::string_view text);

// The first leg that is shown under that name, or null.
RouteLeg* FindNamedLeg(RouteList& route, std::string_view name);
