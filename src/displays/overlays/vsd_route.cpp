// What the vertical situation display shows of the route: the waypoints and the runway within its swath.

#include <algorithm>
#include <cmath>

#include "autoflight/path/path_elements.h"
#include "common/numeric.h"
#include "displays/overlays/vsd_plot.h"
#include "displays/overlays/waypoint_labels.h"
#include "nav/geodesy.h"
#include "nav/map_projection.h"
#include "state/core/nd_data.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/position.h"

namespace {

constexpr double kSwathHalfWidthNm = 1;
constexpr double kSineOfRunwayAlignment = 0.34; // some 20 degrees
constexpr double kGlidePathNm = 10;
constexpr double kUsualGlidePathDeg = -3;

// It opens towards the inside of a turn, by the bank that the attitude indicators show, as the map's swath lines do.
class Swath {
public:
    // Only the edge on the inside of the turn swings out. A left bank of 15 degrees turns the left
    // edge 15 degrees left and leaves the right one straight; a right bank comes as -15, so the
    // left edge gets 0 and the right one swings.
    explicit Swath(const VsdPlot& plot)
        : m_view(plot.view),
          m_left(Edge(plot, -90, std::max(0.0, IndicatorBankLeftDeg()))),
          m_right(Edge(plot, 90, std::min(0.0, IndicatorBankLeftDeg()))) {}

    // Cross-track distance is measured from a line that also runs on behind its start, so the
    // third test keeps what is ahead: screen y grows downwards, and ahead is above the map centre.
    // The range is left to the caller.
    bool Holds(LatLon position) const {
        return IsValidPosition(position) && CrossTrackDistanceNm(m_left.start, m_left.end, position) > 0 &&
               CrossTrackDistanceNm(m_right.start, m_right.end, position) < 0 &&
               ProjectToNdPixelFromAircraft(m_view.display, position, m_view.side, m_view.layout).y < m_view.mapCenterY;
    }

private:
    // With the map's up at 090, the left edge starts a mile away on course 000 and, in a left bank
    // of 15 degrees, runs on course 075.
    static Straight Edge(const VsdPlot& plot, double abeamDeg, double leftDeg) {
        const double up = g_NdMapUp[plot.view.side];
        const LatLon start = PointOnMagneticCourse(g_PresentPosition, up + abeamDeg, kSwathHalfWidthNm);
        return {start, PointOnMagneticCourse(start, up - leftDeg, plot.rangeNm)};
    }

    // Held by reference, so the plot's view must outlive the swath.
    const VsdView& m_view;
    Straight m_left;
    Straight m_right;
};

double DistanceNm(LatLon position) { return GreatCircleDistanceNm(g_PresentPosition, position); }

// The distance is direct and has no sign, so a point behind would be drawn as if it were ahead.
// Callers rule that out with the swath first.
double XOf(const VsdPlot& plot, LatLon position) { return VsdPlot::kAircraftX + plot.UnitsOf(DistanceNm(position)); }

// Each triangle points at its limit from the side that is closed.
void DrawLimits(const VsdPlot& plot, const RouteLeg& leg, double x, Color color) {
    const auto triangle = [&](int altitudeFt, double toBase) {
        const double y = plot.YOf(altitudeFt);
        plot.Stroke(Polygon({{x, y}, {x - 8, y + toBase}, {x + 8, y + toBase}}), color);
    };
    // An exact altitude is read from altUpper for both of its triangles, which meet there tip to
    // tip. A step altitude gets no triangle.
    if (IsOneOf(leg.altType, AltType::AtOrBelow, AltType::Window, AltType::At)) triangle(leg.altUpper, -10);
    if (IsOneOf(leg.altType, AltType::AtOrAbove, AltType::Window)) triangle(leg.altLower, 10);
    if (leg.altType == AltType::At) triangle(leg.altUpper, 10);
}

void DrawWaypoint(const VsdPlot& plot, const RouteLeg& leg) {
    // Compared by address, so the leg must be the route's own element; a copy would never be
    // magenta.
    const Color color = &leg == g_ActiveRoute.First() ? plot.colors.magenta : plot.colors.white;
    const double x = XOf(plot, leg.fix);
    const bool constrained = leg.altType != AltType::None;
    plot.Text(leg.name, {x, plot.view.layout == NdLayout::Full ? 9 : 8}, {10, color}, Anchor::Top);
    if (constrained) plot.Text(ConstraintLabel(leg), {x, 29}, {10, color}, Anchor::Top);
    DrawLimits(plot, leg, x, color);
    plot.Line({x, constrained ? 53 : 29}, {x, VsdPlot::kAxisY}, VsdPlot::Dashed(color));
}

// Where the glide path passes that height above the threshold.
void DrawGate(const VsdPlot& plot, Point threshold, double slopeDeg, double heightFt, Color color) {
    const Point along = VsdPlot::Along(slopeDeg);
    // A level path never reaches the height, and the division below would be by zero.
    if (along.y == 0) return;
    const double y = plot.YOf(g_VsdRunway.elevation + heightFt);
    // By similar triangles in plot units: 30 above the threshold, on a path that runs 10 along for
    // 1 of height, the gate stands 300 to the left.
    const Point centre{threshold.x - std::abs((threshold.y - y) * along.x / along.y), y};
    const Path gate = Polyline({{-11, -8}, {0, -5}, {0, 5}, {-11, 8}});
    plot.Stroke(gate.Transformed(Transform::Translation(centre) * Transform::Rotation(-slopeDeg)), color);
}

void DrawRunwayAndGlidePath(const VsdPlot& plot) {
    const VsdRunway& runway = g_VsdRunway;
    const Point threshold{XOf(plot, runway.threshold), plot.YOf(runway.elevation)};
    plot.Line(threshold + Point{0, 3}, threshold + Point{plot.UnitsOf(runway.length / kFeetPerNauticalMile), 3},
              plot.colors.white);

    const bool published = runway.pathAngle != kNoValue;
    const double slopeDeg = plot.PathSlopeDeg(published ? runway.pathAngle : kUsualGlidePathDeg);
    plot.Line(threshold, threshold - VsdPlot::Along(slopeDeg) * plot.UnitsOf(kGlidePathNm),
              published ? plot.colors.magenta : VsdPlot::Dashed(plot.colors.cyan));
    DrawGate(plot, threshold, slopeDeg, 500, plot.colors.amber);
    DrawGate(plot, threshold, slopeDeg, 1000, plot.colors.white);
}

} // namespace

void DrawVsdWaypoints(const VsdPlot& plot) {
    if (g_FmcInoperative[plot.view.fmc]) return;
    const auto clip = plot.ClipTo({88, 1, 476, 213});
    const Swath swath(plot);
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (DistanceNm(leg.fix) < plot.rangeNm && swath.Holds(leg.fix)) DrawWaypoint(plot, leg);
    }
}

void DrawVsdRunway(const VsdPlot& plot) {
    const auto clip = plot.ClipTo(VsdPlot::kProfileArea);
    // The sine needs no wrapping at north: 355 less 5 is 350, whose sine of -0.17 is within the
    // limit.
    const bool aligned = std::abs(SinDeg(g_VsdRunway.heading - g_NdMapUp[plot.view.side])) < kSineOfRunwayAlignment;
    if (aligned && Swath(plot).Holds(g_VsdRunway.threshold)) {
        DrawRunwayAndGlidePath(plot);
    } else if (g_RouteActivated && !IsValidPosition(g_VsdRunway.threshold)) {
        // Only for an active route whose runway has no valid position. A known runway that is out
        // of the swath or not aligned is left out silently.
        plot.Text("RWY DATA", {110, VsdPlot::kAxisY}, {12, plot.colors.amber}, Anchor::BottomLeft);
    }
}
