#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/route/dep_arr.h"
#include "state/route/procedures.h"

// What the DEPARTURES and ARRIVALS pages list, and what is chosen there in the shown route.

struct DepartureLists {
    ProcedureFileType sids;
    ProcedureFileType sidTransitions;
};

struct ArrivalLists {
    ProcedureFileType stars;
    ProcedureFileType starTransitions;
    ProcedureFileType approaches;
    ProcedureFileType approachTransitions;
};

constexpr bool ShowsDepartures(DepArrView view) {
    return IsOneOf(view, DepArrView::OriginDepartures, DepArrView::OtherDepartures);
}

// None unless the view shows the arrivals of one of the route's airports.
std::optional<RouteEnd> ArrivalAirportOf(DepArrView view);

DepartureLists DepartureListsOf(DepArrView view);
ArrivalLists ArrivalListsOf(DepArrView view);
ArrivalLists ArrivalListsOf(RouteEnd end);
const RunwayTable& RunwayTableOf(DepArrView view);

// Null, and an empty name, while nothing is chosen from that list.
ProcedureRef& ChosenProcedure(ProcedureFileType type);
std::string ChosenProcedureName(ProcedureFileType type);

// That of the chosen approach, or the runway chosen alone; empty when there is neither.
std::string ChosenLandingRunway(DepArrView view);

// The first of that name; the first that also belongs to that runway or procedure. Null when there is none.
ProcedureRef FindProcedure(ProcedureFileType type, std::string_view name);
ProcedureRef FindProcedure(ProcedureFileType type, std::string_view name, std::string_view runwayOrProcedure);
