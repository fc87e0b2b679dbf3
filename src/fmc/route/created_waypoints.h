#pragma once

#include <string>

#include "fmc/route/entries.h"

// A LEGS entry that is no identifier: a position, a distance along the route, a bearing and distance from a place, or
// the bearings from two places. The waypoint goes into the shown route before the leg on that line.
RouteEntryResult CreateWaypoint(Side cdu, int line, const std::string& entry);
