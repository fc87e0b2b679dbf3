#pragma once

#include <optional>

#include "state/route/route_leg.h"

enum class ProfilePass {
    First, // of a run: writes the table, when a new one is asked for
    Second,
};

// Works the descent out backwards, from the destination to the cruise altitude, for the aircraft of the run, which is
// that far before the fix of `head`. Gives the distance to the top of descent, or none when the descent has begun.
std::optional<double> BuildPredictions(RouteLeg& head, double distanceToHeadNm, ProfilePass pass);
