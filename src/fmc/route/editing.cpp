/*
 * Shared steps of the route editors: they open the list to be changed, make legs, and put the list
 * and the CDU in order afterwards. The New functions return legs by value, which belong to no list
 * until the caller inserts them. Everything that changes legs in place works on the list or leg it
 * is given, so BeginRouteEdit comes first.
 */
#include "fmc/route/editing.h"

#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "nav/geodesy.h"
#include "state/cdu/scratchpad.h"
#include "state/route/route.h"

RouteList& BeginRouteEdit(Side cdu) {
    // Legs found before this call may belong to a list that is no longer the shown one, so a
    // caller has to look them up again in the list returned.
    if (g_RouteActivated && !g_RouteModPending) BeginModification(cdu);
    return ShownRoute();
}

RouteLeg NewWaypointLeg(std::string_view ident, LatLon fix) {
    RouteLeg leg;
    leg.via = kDirectVia;
    leg.kind = LegKind::Direct;
    leg.ident = leg.name = ident;
    leg.fix = fix;
    leg.pathType = PathType::GreatCircle;
    leg.procTurnDirection = TurnDirection::None;
    leg.marks.insertedWhileActive = g_RouteActivated;
    return leg;
}

RouteLeg NewNamedWaypointLeg(std::string_view ident, LatLon fix) {
    RouteLeg leg = NewWaypointLeg(ident, fix);
    // Only the shown name is made unique; ident stays as it was given.
    leg.name = MakeUniqueWaypointName(ident);
    return leg;
}

RouteLeg NewFromRecord(LatLon fix, double course) {
    RouteLeg record;
    record.kind = LegKind::Sid;
    record.fix = fix;
    record.course = course;
    record.pathType = PathType::GreatCircle;
    record.conditionKind = ConditionKind::Unset;
    record.turnDirection = record.procTurnDirection = TurnDirection::None;
    record.altUpper = record.altLower = record.predAltitude = record.speedKnots = record.eta = 0;
    record.speedMach = record.predFuel = 0;
    return record;
}

double CourseBetween(LatLon from, LatLon to) {
    return IsValidPosition(from) && IsValidPosition(to) ? WrapCourse(MagneticCourse(from, to)) : kNoValue;
}

void ChangeKind(RouteLeg& leg, LegKind kind, std::string_view via) {
    leg.kind = kind;
    leg.via = via;
    if (kind != LegKind::Hold) leg.hold.reset();
}

void MergeDiscontinuities(RouteList& route) {
    for (RouteLeg* leg = route.First(); leg;) {
        // Of two neighbours the later one goes, so in a run of three the first is left. The loop
        // goes on from what Erase returns, as the erased leg can no longer be asked for its next.
        leg = IsDiscontinuity(leg) && IsDiscontinuity(leg->prev) ? route.Erase(*leg) : leg->next;
    }
}

void ShowOnLegsPage(Side cdu, const RouteLeg& leg) {
    int number = 0;
    for (const RouteLeg* earlier = leg.prev; earlier; earlier = earlier->prev) number += !earlier->IsOpenAirway();
    if (number == 0) return;
    g_LegsPageNumber[cdu] = 1 + number / kLegsPerPage;
    g_LegsStepLine[cdu] = number % kLegsPerPage;
}

void CopyToScratchpad(Side cdu, std::string_view text) {
    g_Scratchpad[cdu] = text.substr(0, kScratchpadLength);
    g_CduShowMessage[cdu] = false;
}

RouteLeg* FindNamedLeg(RouteList& route, std::string_view name) {
    for (RouteLeg& leg : route) {
        // Without the test for an empty name, the first leg that has no name would match.
        if (!name.empty() && leg.name == name) return &leg;
    }
    return nullptr;
}
