#pragma once

#include "canvas/canvas.h"
#include "displays/overlays/route_path.h"

struct RoutePens {
    Pen route;
    Pen missedApproach;
};

// The racetracks of a route: to scale when they are near, and else as a symbol of one size. On the offset path, any
// hold counts as the one that the aircraft is in.
void DrawHoldingPatterns(Canvas& canvas, const RouteList& route, const RouteMap& map, const RoutePens& pens,
                         bool offsetPath);
