#pragma once

#include <string>

#include "state/route/dep_arr.h"
#include "state/route/route_list.h"

// Routes of the sample installation, made by the FMC's own editors without going through the CDU's pages. Start the
// cockpit first.

// KAAA 09 ALDER1.CEDAR J10 FALLS.GROVE1 IVORY.I09 KBBB, activated and executed. In the air it starts at the aircraft.
void LoadUsualRoute();
inline constexpr char kUsualRouteLegs[] =
    "(1700) ALDER BIRCH CEDAR DOVER MID ELMER FALLS GROVE HAVEN IVORY JUNEE KELLY RW09 (1500) LARCH hold";

// The steps of it, for other routes.
void EnterUsualRoute();
void EnterAirports(const std::string& origin, const std::string& destination);
void ActivateRoute(); // with EXEC

// Calls up that page of DEP/ARR afresh. The picks are then made as if a key with that text beside it were pushed.
void OpenProcedures(DepArrView view);
void PickProcedure(const std::string& name); // a SID or STAR, and then its transition
void PickRunway(const std::string& name);    // or an approach, and then its transition

// The names of the legs, with "hold" for a hold, "|" for a discontinuity and "J10>" for an airway without an end.
std::string LegNames(const RouteList& route);
