#pragma once

#include <optional>

#include "autoflight/path/turn_geometry.h"

// The legs that bring a circle of their own. Each is flown from the fix of `before`.

// From the course of `before` onto that of the leg.
Turn TurnLegArc(const RouteLeg& before, const RouteLeg& leg, TurnDirection direction);

Turn RadiusToFixArc(const RouteLeg& before, const RouteLeg& leg);

struct DmeArcPath {
    std::optional<Turn> join;
    PathArc arc;
};

// `earlier` is the fix that `before` is flown from, or null.
DmeArcPath DmeArcPathOf(const RouteLeg* earlier, const RouteLeg& before, const RouteLeg& leg);
