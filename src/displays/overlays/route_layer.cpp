#include "displays/overlays/route_layer.h"

#include <vector>

#include "autoflight/path/leg_shapes.h"
#include "common/numeric.h"
#include "displays/overlays/holding_patterns.h"
#include "displays/overlays/waypoint_labels.h"
#include "nav/geodesy.h"
#include "state/displays/palettes.h"
#include "state/displays/surfaces.h"
#include "state/panels/efis.h"
#include "state/route/route.h"
#include "state/sim/clock.h"

namespace {

constexpr double kSameWaypointNm = 0.01;
constexpr double kLabelSize = 12; // and the height of its line
constexpr Point kNameOffset{4, 4};
constexpr double kLabelReach = 150; // a waypoint farther than this off the canvas shows nothing on it

bool RouteIsExecuted() { return g_RouteActivated && !g_ActivationPending; }

RoutePens PensOf(NdRouteListKind kind, const DisplayPalette& colors) {
    const auto dashed = [](Color color) { return Pen(color).DashedInWidths({7, 2}); };
    const Pen missedApproach = dashed(colors.cyan);
    if (kind == NdRouteListKind::Active)
        return {RouteIsExecuted() ? colors.magenta : dashed(colors.cyan), missedApproach};
    if (kind == NdRouteListKind::ActiveOffset)
        return {dashed(RouteIsExecuted() ? colors.magenta : colors.white), missedApproach};
    return {Pen(colors.white).DashedInWidths({4, 5}), missedApproach};
}

// The FROM records as far back as they have a position, and then the legs.
std::vector<RouteLeg*> DrawnLegs(RouteList& route) {
    std::vector<RouteLeg*> legs;
    if (route.from && route.from->HasFix()) {
        if (route.prevFrom && route.prevFrom->HasFix()) legs.push_back(&*route.prevFrom);
        legs.push_back(&*route.from);
    }
    for (RouteLeg& leg : route) legs.push_back(&leg);
    return legs;
}

// A vector ends nowhere, so the leg after it takes the course on which it is left. After a leg without a position
// there is no place to measure a course from, and the leg keeps none rather than one from a position that is not one.
void FillMissingCourses(const std::vector<RouteLeg*>& legs) {
    for (std::size_t i = 1; i < legs.size(); ++i) {
        const RouteLeg& before = *legs[i - 1];
        RouteLeg& leg = *legs[i];
        if (!leg.HasFix() || leg.course != kNoValue) continue;

        if (before.IsVector()) {
            leg.course = leg.next && leg.next->HasFix() ? WrapCourse(MagneticCourse(leg.fix, leg.next->fix)) : 0;
        } else if (before.HasFix()) {
            leg.course = WrapCourse(MagneticCourse(before.fix, leg.fix));
        }
    }
}

bool IsActiveWaypoint(const RouteLeg& leg) {
    const RouteLeg* const active = g_ActiveRoute.First();
    return RouteIsExecuted() && active && leg.ident == active->ident &&
           (g_LateralOffset.active != 0 || GreatCircleDistanceNm(leg.fix, active->fix) <= kSameWaypointNm);
}

Path WaypointSymbol(const RouteLeg& leg, NdRouteListKind kind) {
    constexpr double kTip = 9;
    constexpr double kWaist = 2.25;
    if (leg.conditional) return Circle({}, 4);
    if (kind == NdRouteListKind::ActiveOffset) return Polygon({{0, -4.5}, {6, 3}, {-6, 3}});
    return Polygon({{0, -kTip},
                    {kWaist, -kWaist},
                    {kTip, 0},
                    {kWaist, kWaist},
                    {0, kTip},
                    {-kWaist, kWaist},
                    {-kTip, 0},
                    {-kWaist, -kWaist}});
}

// A FROM record holds the time of day at which it was passed, and a leg its time to go. Both FROM records count as
// passed wherever they stand in the drawn list: going by place, a FROM record drawn first because the one before it
// has no position would have the present time added to its passage time, and show a time that never was.
int ArrivalSecondsOfDay(const RouteLeg& leg) {
    const bool passed = !leg.prev && &leg != g_ActiveRoute.First();
    return passed ? leg.eta : ToInt(static_cast<double>(leg.eta) + ZuluSecondsOfDay());
}

void DrawWaypoint(Canvas& canvas, const RouteLeg& leg, const RouteMap& map, NdRouteListKind kind, bool withData) {
    if (!leg.HasFix() || BreaksPath(leg) || leg.name.empty() || leg.IsVector()) return;
    const Point at = map.Project(leg.fix);
    if (!canvas.Bounds().Inset(-kLabelReach).Contains(at)) return;

    const bool active = IsActiveWaypoint(leg);
    const Color color = active ? g_DisplayPalette[map.display].magenta : g_DisplayPalette[map.display].white;
    canvas.Stroke(WaypointSymbol(leg, kind).Moved(at), color);

    Point line = at + kNameOffset;
    const auto write = [&](std::string_view text) {
        canvas.Text(text, line, {kLabelSize, color}, Anchor::Left);
        line.y += kLabelSize;
    };
    write(leg.name);
    if (!withData) return;
    if ((g_EfisData[map.side] || active) && leg.altType != AltType::None) write(ConstraintLabel(leg));
    if (g_EfisData[map.side] && leg.eta >= 0) write(EtaLabel(ArrivalSecondsOfDay(leg)));
}

void DrawRoute(Canvas& canvas, RouteList& route, const RouteMap& map, NdRouteListKind kind) {
    const std::vector<RouteLeg*> legs = DrawnLegs(route);
    FillMissingCourses(legs);
    RefreshShownCourses(route);

    const bool flown = kind == NdRouteListKind::Active && RouteIsExecuted();
    const RouteLeg* const missedApproach = flown ? MissedApproachStart() : nullptr;
    bool withData = flown && g_EfisMode[map.side] == EfisMode::Map;
    for (const RouteLeg* leg : legs) {
        if (leg == missedApproach) withData = false;
        DrawWaypoint(canvas, *leg, map, kind, withData);
    }

    const RoutePens pens = PensOf(kind, g_DisplayPalette[map.display]);
    RoutePaths paths = TraceRoute(route, map, missedApproach);
    canvas.Stroke(std::move(paths.route), pens.route);
    canvas.Stroke(std::move(paths.missedApproach), pens.missedApproach);
    DrawHoldingPatterns(canvas, route, map, pens, kind == NdRouteListKind::ActiveOffset);
}

RouteList AtOffsetPositions(RouteList route) {
    for (RouteLeg* leg : DrawnLegs(route)) leg->fix = leg->offsetFix;
    return route;
}

} // namespace

void DrawNdRoute(Canvas& canvas, Side side, DisplayIndex display, NdRouteListKind kind, NdLayout layout) {
    g_RouteDrawnThisPass = true;
    const RouteMap map{display, side, layout};
    switch (kind) {
        case NdRouteListKind::Active: return DrawRoute(canvas, g_ActiveRoute, map, kind);
        case NdRouteListKind::Modified: return DrawRoute(canvas, g_ModRoute, map, kind);
        case NdRouteListKind::ActiveOffset: return DrawRoute(canvas, g_GuidanceRoute, map, kind);
        case NdRouteListKind::ModifiedOffset: break;
    }
    RefreshShownCourses(g_ModRoute);
    RouteList preview = AtOffsetPositions(g_ModRoute);
    DrawRoute(canvas, preview, map, kind);
}

void RefreshShownCourses(RouteList& route) {
    if (route.from) route.from->shownCourse = route.from->course;
    if (route.prevFrom) route.prevFrom->shownCourse = route.prevFrom->course;
    for (RouteLeg& leg : route) leg.shownCourse = leg.course;
}
