#pragma once

#include <string_view>

#include "fmc/route/entries.h"
#include "state/route/route_list.h"

// An airway is entered in two steps: its name makes an open leg without a fix, and its end turns that into its legs.

// Opens the airway after a leg that lies on it. After an open airway, that one is flown to where the two cross.
RouteEntryResult JoinAirway(RouteList& route, RouteLeg& after, std::string_view name);

// False when that fix, or the one before the open leg, is not on the airway.
bool EndAirwayAt(RouteList& route, RouteLeg& open, std::string_view exitIdent);

// For the leg after a new one: how it is reached is no longer known, and with LegPath::Unset neither is the shape of
// its path. An open airway has lost its entry and goes.
enum class LegPath { Kept, Unset };
void UnsettleLegAfter(RouteList& route, const RouteLeg& inserted, LegPath path);
