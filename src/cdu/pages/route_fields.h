#pragma once

#include "cdu/fields.h"
#include "cdu/page_writer.h"
#include "state/route/route.h"

// What the RTE, LEGS, RTE DATA, DEP/ARR and HOLD pages have in common.

inline constexpr char kRouteDiscontinuityText[] = "-- ROUTE DISCONTINUITY -";

TitleStatus RouteTitleStatus();
inline bool CanEraseRoute() { return RouteTitleStatus() == TitleStatus::Modified; }
bool CanActivateRoute();

// In cyan until the route is activated.
void WriteRouteTitle(const PageWriter& page, const CduText& title);

// The title and page number of LEGS and RTE DATA. It also counts their pages.
void WriteLegsTitle(const PageWriter& page, const CduText& title);

// Whether that line of LEGS or RTE DATA has the waypoint that is being flown to.
bool IsActiveWaypointLine(Side cdu, int line);

CduText WaypointNameText(const RouteLeg& leg, bool active);

// The two halves of "250/10000A". A constraint is large and a prediction small.
CduText LegSpeedField(const RouteLeg& leg, bool isTarget);
CduText LegAltitudeField(const RouteLeg& leg, bool isTarget, LevelDigits digits = LevelDigits::Three);
bool HasLegSpeed(const RouteLeg& leg);
