/*
 * Builds the global active route leg by leg and then makes it flyable: fixes, conditions and holds
 * are appended first, and FlyFromFirstFix comes last, since it hands guidance a copy of the route
 * as it stands.
 */
#pragma once

#include <string>

#include "fmc/route/leg_geometry.h"
#include "fmc/route/route_lists.h"
#include "state/route/route.h"

// Routes put together leg by leg, at 250 kt and 5000 ft. The first leg is where the route is flown from.

inline RouteLeg DirectLeg(const std::string& name, LatLon fix) {
    RouteLeg leg;
    leg.kind = LegKind::Direct;
    leg.ident = leg.name = name;
    leg.fix = fix;
    leg.speedKnots = 250;
    leg.predAltitude = 5000;
    return leg;
}

inline RouteLeg& AddFix(const std::string& name, LatLon fix) { return g_ActiveRoute.Append(DirectLeg(name, fix)); }

inline RouteLeg& AddCondition(ConditionKind kind, LatLon fix, double course) {
    RouteLeg& leg = AddFix("(END)", fix);
    leg.conditional = true;
    leg.conditionKind = kind;
    leg.pathType = PathType::FixedCourse;
    leg.course = course;
    return leg;
}

// At the last fix.
inline HoldRecord& AddHold(double inboundCourse, TurnDirection direction) {
    // The hold repeats the last leg's name and position, so a fix must have been added before it.
    RouteLeg& leg = AddFix(g_ActiveRoute.Last()->name, g_ActiveRoute.Last()->fix);
    leg.kind = LegKind::Hold;
    leg.hold.emplace().inboundCourse = inboundCourse;
    leg.hold->turnDirection = direction;
    return *leg.hold;
}

inline void FlyFromFirstFix() {
    // The first leg is copied before it is erased; the courses are then worked out for the legs
    // that remain.
    g_ActiveRoute.from = *g_ActiveRoute.First();
    g_ActiveRoute.Erase(*g_ActiveRoute.First());
    g_RouteActivated = true;
    UpdateLegCourses();
    for (RouteLeg& leg : g_ActiveRoute) leg.shownCourse = leg.course;
    g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
}

inline std::string ActiveWaypoint() { return g_ActiveRoute.Empty() ? "" : g_ActiveRoute.First()->name; }
