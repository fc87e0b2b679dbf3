#pragma once

#include "common/side.h"
#include "state/act_mod_pair.h"

// Copies the active route and all that goes with it into the modified copies.
void BeginModification(Side cdu);
void ExecuteOrEraseModification(ModEnd end);

// Gives a route a FROM record at its departure runway, or at the aircraft.
void UpdateFromWaypoint(Copy copy);

void UpdateLandingAltitude();
void ResetPathEventPoints();

// Forgets the routes, their airports and procedures.
void ResetRouteState();
