#pragma once

// The lines of a route on the map.

#include "autoflight/path/path_elements.h"
#include "canvas/path.h"
#include "nav/map_projection.h"
#include "state/route/route_list.h"

// The map of one picture.
struct RouteMap {
    RouteMap(DisplayIndex mapDisplay, Side mapSide, NdLayout mapLayout)
        : display(mapDisplay), side(mapSide), layout(mapLayout), projection(NdProjection::Of(display, side, layout)) {}

    DisplayIndex display;
    Side side;
    NdLayout layout;
    NdProjection projection;

    Point Project(LatLon position) const { return projection(position); }
    // Beyond 80 nm, turns and holds are too small to be drawn to scale.
    bool ShowsTurns() const;
    // Joins the open figure to the arc and follows it.
    void Follow(Path& path, const PathArc& arc) const;
};

struct RoutePaths {
    Path route;
    Path missedApproach; // from the fix of that leg on, which may be null
};

// A leg that is turned onto over a fix is given that turn's centre and radius, and the course at its roll-out.
RoutePaths TraceRoute(RouteList& route, const RouteMap& map, const RouteLeg* missedApproach);
