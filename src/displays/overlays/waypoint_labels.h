#pragma once

#include <string>

#include "state/route/route_leg.h"

// "5000A" or "FL240AFL280B"; empty without an altitude constraint.
std::string ConstraintLabel(const RouteLeg& leg);

// "0942z". The time may run into the next day.
std::string EtaLabel(int secondsOfDay);
