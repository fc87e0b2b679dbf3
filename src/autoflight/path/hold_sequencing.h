#pragma once

#include "state/route/route_leg.h"

// Chooses the entry by the track on which the aircraft has come to the fix.
void EnterHold(const HoldRecord& hold);

// Goes from one side of the pattern to the other. True when the aircraft is back at the fix with the exit armed.
bool SequenceHold(const RouteLeg& leg);
