/*
 * Builds routes by calling the FMC's own editing functions on the left CDU's state. EnterAirports
 * clears the old route; OpenProcedures then chooses the view that decides which selector the picks
 * go to, and ActivateRoute executes the result.
 */
#include "tests/support/routes.h"

#include <gtest/gtest.h>

#include "cdu/exec_key.h"
#include "fmc/route/airways.h"
#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/modification.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "state/cdu/screen.h"
#include "state/route/route.h"

namespace {

constexpr Side kCdu = Side::Left;
// Data lines count from 0 down the left side and then the right, six to a side, so 5R is 6 + 4.
constexpr int kRow5L = 4;
constexpr int kRow5R = 10;

std::string LegName(const RouteLeg& leg) {
    if (leg.kind == LegKind::Discontinuity) return "|";
    if (leg.kind == LegKind::Hold) return "hold";
    return leg.IsOpenAirway() ? leg.via + ">" : leg.name;
}

} // namespace

void LoadUsualRoute() {
    EnterUsualRoute();
    ActivateRoute();
}

void EnterUsualRoute() {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::OriginDepartures);
    PickRunway("09");
    PickProcedure("ALDER1");
    PickProcedure("CEDAR");
    // Stops here, before Last() is dereferenced on an empty route.
    ASSERT_FALSE(g_ActiveRoute.Empty()) << "the navigation database is loaded at the start";
    // The airway joins at the route's last leg, so the departure and its transition to CEDAR must
    // be in place first.
    JoinAirway(g_ActiveRoute, *g_ActiveRoute.Last(), "J10");
    EndAirwayAt(g_ActiveRoute, *g_ActiveRoute.Last(), "FALLS");

    OpenProcedures(DepArrView::DestinationArrivals);
    PickProcedure("GROVE1");
    PickProcedure("FALLS");
    PickRunway("I09");
    PickRunway("IVORY");

    g_DepArrPageState[kCdu] = {};
    g_LegsPageNumber[kCdu] = 1;
    g_LegsStepLine[kCdu] = 0;
}

void EnterAirports(const std::string& origin, const std::string& destination) {
    g_RouteActivated = false;
    ResetRouteState();
    g_RouteOrigin.active = origin;
    g_OriginRunways.active = BuildRunwayTable(origin);
    SetDestination(Copy::Active, destination);
}

void ActivateRoute() {
    g_RouteActivated = g_ActivationPending = true;
    ExecuteModifications(kCdu);
}

void OpenProcedures(DepArrView view) {
    ReadRouteProcedures();
    g_DepArrView[kCdu] = view;
    g_DepArrPageState[kCdu] = {};
    CountDepArrEntries(kCdu);
}

// Writes the name where the page would show it and then runs the handler of the key beside it,
// which reads the line.
void PickProcedure(const std::string& name) {
    g_CduDataLineText[kCdu][kRow5L] = name;
    (ShowsDepartures(g_DepArrView[kCdu]) ? SelectDeparture : SelectArrival)(kCdu, kRow5L);
}

void PickRunway(const std::string& name) {
    g_CduDataLineText[kCdu][kRow5R] = name;
    (ShowsDepartures(g_DepArrView[kCdu]) ? SelectDepartureRunway : SelectApproach)(kCdu, kRow5R);
}

std::string LegNames(const RouteList& route) {
    std::string names;
    // The first leg has no predecessor and so gets no blank before it.
    for (const RouteLeg& leg : route) names += (leg.prev ? " " : "") + LegName(leg);
    return names;
}
