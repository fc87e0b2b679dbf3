/*
 * Maps the view that a DEPARTURES or ARRIVALS page shows to its procedure lists, its runway table
 * and the choices made from them. The lists are shared by both copies of the route, while the
 * choices are kept per copy, and ShownRouteCopy picks the copy anew at each call. Code that begins
 * an edit should therefore ask for a choice after that, not before.
 */
#include "fmc/route/dep_arr_lists.h"

#include "state/route/route_status.h"

using enum ProcedureFileType;

std::optional<RouteEnd> ArrivalAirportOf(DepArrView view) {
    if (view == DepArrView::OriginArrivals) return RouteEnd::Origin;
    if (view == DepArrView::DestinationArrivals) return RouteEnd::Destination;
    return std::nullopt;
}

DepartureLists DepartureListsOf(DepArrView view) {
    if (view == DepArrView::OriginDepartures) return {OriginSid, OriginSidTransition};
    return {OtherSid, OtherSidTransition};
}

ArrivalLists ArrivalListsOf(DepArrView view) {
    if (const auto end = ArrivalAirportOf(view)) return ArrivalListsOf(*end);
    return {OtherStar, OtherStarTransition, OtherApproach, OtherApproachTransition};
}

ArrivalLists ArrivalListsOf(RouteEnd end) {
    if (end == RouteEnd::Origin) return {OriginStar, OriginStarTransition, OriginApproach, OriginApproachTransition};
    return {DestinationStar, DestinationStarTransition, DestinationApproach, DestinationApproachTransition};
}

const RunwayTable& RunwayTableOf(DepArrView view) {
    if (IsOneOf(view, DepArrView::OtherDepartures, DepArrView::OtherArrivals)) return g_OtherAirportRunways;
    // OriginDepartures is no arrival view and has no airport from ArrivalAirportOf, so the
    // fallback gives it the origin's table.
    return RunwaysOf(ArrivalAirportOf(view).value_or(RouteEnd::Origin))[ShownRouteCopy()];
}

// The slot itself is returned, so assigning to the result changes what is chosen in the shown
// copy.
ProcedureRef& ChosenProcedure(ProcedureFileType type) { return g_ChosenProcedure[ShownRouteCopy()][type]; }

std::string ChosenProcedureName(ProcedureFileType type) {
    return ChosenProcedure(type) ? ChosenProcedure(type)->name : "";
}

std::string ChosenLandingRunway(DepArrView view) {
    const auto end = ArrivalAirportOf(view);
    if (!end) return {};
    // A chosen approach takes precedence over a runway chosen alone, even if both are set.
    if (const ProcedureRef& approach = ChosenApproach(*end, ShownRouteCopy())) return approach->runwayOrProcedure;
    return RunwayAt(RunwayTableOf(view), g_ChosenApproachRunway[ShownRouteCopy()][*end]).runway;
}

// A procedure with several runway variants yields whichever is listed first; use the overload
// below when the runway matters.
ProcedureRef FindProcedure(ProcedureFileType type, std::string_view name) {
    for (const ProcedureRef& procedure : g_ProcedureLists[type]) {
        if (procedure->name == name) return procedure;
    }
    return nullptr;
}

ProcedureRef FindProcedure(ProcedureFileType type, std::string_view name, std::string_view runwayOrProcedure) {
    for (const ProcedureRef& procedure : g_ProcedureLists[type]) {
        if (procedure->name == name && procedure->runwayOrProcedure == runwayOrProcedure) return procedure;
    }
    return nullptr;
}
