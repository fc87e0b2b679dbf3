#pragma once

#include "state/act_mod_pair.h"
#include "state/route/route_leg.h"

// The RTA waypoint, or null. Both copies look in the active route.
const RouteLeg* RtaLeg(Copy copy);

// The earliest and latest times of arrival at the RTA waypoint, and the speed that meets the required one.
void UpdateRta();

// A while after each change, the predicted arrival is held against the required time.
enum class RtaCheck { NotDue, Achievable, Unachievable };
RtaCheck RtaCheckOfThisTick();
