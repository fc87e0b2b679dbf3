#pragma once

#include <string_view>

#include "state/route/route_leg.h"

// "250/10000", "250/" or "FL100". Either both parts are taken, or neither.
bool SetConstraints(RouteLeg& leg, std::string_view entry);

void DeleteConstraints(RouteLeg& leg);
