#pragma once

#include <string_view>

#include "state/route/route_leg.h"

// How an altitude is held to the active cruise altitude: on LEGS only once one is entered, at a hold always, so that a
// hold takes no altitude before PERF INIT has a cruise altitude.
enum class CruiseCeiling { OnceEntered, Always };

// "250/10000", "250/" or "FL100". Either both parts are taken, or neither.
bool SetConstraints(RouteLeg& leg, std::string_view entry, CruiseCeiling ceiling);

void DeleteConstraints(RouteLeg& leg);
