#pragma once

#include "persistence/state_files.h"
#include "persistence/state_text.h"

// The active route, with which every state file ends: a header of airports and procedures, then a line for each leg.
// After the panels, a few items on the progress of the flight come first.

void WriteRouteSection(StateWriter& file, StateFileKind kind);

// The active and the modified route must be empty.
void ReadRouteSection(StateReader& file, StateFileKind kind);

// How many items the section has before its first leg.
std::size_t RouteHeadingItemCount(StateFileKind kind);
