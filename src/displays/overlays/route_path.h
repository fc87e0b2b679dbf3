#pragma once

// The lines of a route on the map.

#include <vector>

#include "autoflight/path/path_elements.h"
#include "canvas/path.h"
#include "nav/map_projection.h"
#include "state/route/route_list.h"

// The map of one picture. The waypoints, symbols and lines of a route meet at its fixes, so each place is projected
// only the first time that it is asked for.
struct RouteMap {
    RouteMap(DisplayIndex mapDisplay, Side mapSide, NdLayout mapLayout)
        : display(mapDisplay), side(mapSide), layout(mapLayout), projection(NdProjection::Of(display, side, layout)) {}

    DisplayIndex display;
    Side side;
    NdLayout layout;
    NdProjection projection;

    Point Project(LatLon position) const;
    // Beyond 80 nm, turns and holds are too small to be drawn to scale.
    bool ShowsTurns() const;
    // Joins the open figure to the arc and follows it.
    void Follow(Path& path, const PathArc& arc) const;

private:
    struct Projected {
        LatLon place;
        Point point;
        bool used = false;
    };
    // Where the place is kept, or the free slot where it would go.
    Projected& SlotOf(LatLon place) const;
    void Grow() const;

    // An open table, never more than half full: a long route costs no allocation per place. Places are told apart by
    // their bits, so that the point is the one that the projection gives for exactly that place.
    mutable std::vector<Projected> m_projected;
    mutable std::size_t m_placesProjected = 0;
};

struct RoutePaths {
    Path route;
    Path missedApproach; // from the fix of that leg on, which may be null
};

// A leg that is turned onto over a fix is given that turn's centre and radius, and the course at its roll-out.
RoutePaths TraceRoute(RouteList& route, const RouteMap& map, const RouteLeg* missedApproach);
