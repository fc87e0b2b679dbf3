/*
 * Draws what the display shows of the aircraft itself: its symbol, the predicted track ahead, the
 * GPS and inertial positions, and the arc where the selected altitude is reached. The public
 * functions share no state beyond the globals they read, and each tests the mode and data it needs
 * before it draws. The map symbol, trend vector and arc all start from nd.centre, whereas the plan
 * symbol is projected from the present position, because a plan map need not be centred on the
 * aircraft.
 */
#include <cmath>
#include <vector>

#include "displays/nd/layers.h"
#include "nav/geodesy.h"
#include "state/autoflight/mcp.h"
#include "state/overlays/predicted_track.h"
#include "state/pages/nav_options.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

// A stretch of the trend vector, in seconds ahead, and the first range that shows it.
struct TrendSegment {
    int from;
    // Inclusive, and used with from as an index into g_VsdPathPoints, which must therefore hold at
    // least 90 entries.
    int to;
    int firstRangeIndex;
};

// The jumps from 29 to 34 and from 59 to 64 leave the gaps between the dashes. The range indices
// must not decrease, because drawing stops at the first segment that the range is too short for.
constexpr TrendSegment kTrendSegments[] = {{0, 29, 0}, {34, 59, 2}, {64, 89, 3}};

constexpr double kArcAboveFpm = 100;
constexpr double kArcBeyondFt = 200;
constexpr double kArcWithinNm = 160;
constexpr double kPlanSymbolBelowLatitudeDeg = 82;

void DrawGpsSymbol(Canvas& canvas, Point at, Color color) {
    // The placement is held in a variable because it lasts for the scope; the shapes below count
    // from the given point.
    const auto place = canvas.Place(at);
    canvas.Stroke(Circle({}, 4), color);
    for (double side : {-1, 1}) {
        // One spoke runs in from 8 to the circle's edge at 4 and two fork outwards, mirrored by
        // the sign of side.
        for (Point end : {Point{4 * side, 0}, Point{12 * side, -4}, Point{12 * side, 4}}) {
            canvas.Line({8 * side, 0}, end, color);
        }
    }
}

void DrawIrsStar(Canvas& canvas, Point at, Color color) {
    constexpr Point kRays[] = {{0, -6}, {4.5, -3}, {3, 4.5}, {-3, 4.5}, {-4.5, -3}};
    for (Point ray : kRays) canvas.Line(at, at + ray, color);
}

void DrawPlanAircraft(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IrsInNav() || !IsValidPosition(g_PresentPosition)) return;
    // The limit applies towards both poles, and at exactly 82 degrees the symbol is already gone.
    if (std::abs(g_PresentPosition.lat) >= kPlanSymbolBelowLatitudeDeg) return;
    const Path outline = Polygon({{0, -12}, {2, -9}, {2, -4},  {11, 3},  {11, 5},  {4, 1},  {2, 1},  //
                                  {2, 7},   {4, 9},  {4, 11},  {0, 10},  {-4, 11}, {-4, 9}, {-2, 7}, //
                                  {-2, 1},  {-4, 1}, {-11, 5}, {-11, 3}, {-2, -4}, {-2, -9}});
    // The plan map has magnetic north up, so the magnetic track points the nose along the track drawn on it.
    const auto place = canvas.Place(nd.Project(g_PresentPosition), g_IrsTrack);
    canvas.Stroke(outline.Transformed(Transform::Scaling(2, 2)), nd.colors.white);
}

void DrawStickAircraft(Canvas& canvas, const NdFrameContext& nd) {
    const auto place = canvas.Place(nd.centre);
    for (double side : {-1, 1}) {
        canvas.Line({6 * side, -20}, {6 * side, 20}, nd.colors.white);
        canvas.Line({6 * side, 0}, {26 * side, 0}, nd.colors.white);
        canvas.Line({6 * side, 20}, {16 * side, 20}, nd.colors.white);
    }
}

} // namespace

void DrawTrendVector(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMap() || !nd.IrsInNav()) return;
    const NdProjection project = NdProjection::FromAircraft(nd.display, nd.side, nd.layout);
    for (const TrendSegment& segment : kTrendSegments) {
        if (nd.rangeIndex < segment.firstRangeIndex) return;
        std::vector<Point> points;
        // Starting at the centre joins the line to the aircraft symbol even if the first predicted
        // point is invalid.
        if (segment.from == 0) points.push_back(nd.centre);
        for (int second = segment.from; second <= segment.to; ++second) {
            const LatLon ahead = g_VsdPathPoints[second];
            // An invalid point is skipped, so its neighbours are joined by a straight line.
            if (IsValidPosition(ahead)) points.push_back(project(ahead));
        }
        if (points.size() > 1) canvas.Stroke(Polyline(points), nd.colors.white);
    }
}

void DrawPositionSymbols(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMap() || nd.VsdSelected() || g_Options.pfdStyle != DisplayStyle::PfdNd) return;
    if (!g_EfisPosition[nd.side] || !IsValidPosition(g_PresentPosition)) return;
    if (g_GpsUpdate && IsValidPosition(g_GpsPosition)) {
        DrawGpsSymbol(canvas, nd.ProjectFromAircraft(g_GpsPosition), nd.colors.white);
    }
    if (nd.IrsDataShown() && IsValidPosition(g_IrsMixedPosition)) {
        DrawIrsStar(canvas, nd.ProjectFromAircraft(g_IrsMixedPosition), nd.colors.white);
    }
}

// Where the selected altitude will be reached.
void DrawAltitudeRangeArc(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMap() || !nd.IrsDataShown() || OnGround()) return;
    const double toGoFt = g_McpAltitude - BaroAltitudeFt();
    // Near level flight the quotient below would be huge or divide by zero, so this test must come
    // first.
    if (std::abs(VerticalSpeedFpm()) <= kArcAboveFpm || std::abs(toGoFt) <= kArcBeyondFt) return;

    // Feet over feet per second gives seconds. With 3000 ft to go at 25 ft/s and 125 m/s over the
    // ground, that is 120 s, 15000 m or about 8.1 NM. Moving away from the selected altitude makes
    // the result negative, and no arc is drawn.
    const double distanceNm = toGoFt / VerticalSpeedFps() * GroundSpeedMps() / kMetresPerNm;
    if (distanceNm <= 0 || distanceNm >= kArcWithinNm || distanceNm >= nd.rangeNm) return;
    const double arcRadius = 0.75 * nd.radius;
    // The centre is moved so that the top of the arc falls at the distance: with an arc radius of
    // 150 and a distance of 80 pixels, it lies 70 below the aircraft and the top 80 above.
    canvas.Stroke(Arc(nd.centre + Point{0, arcRadius - nd.ToPixels(distanceNm)}, arcRadius, 245, 50), nd.colors.green);
}

void DrawOwnAircraftSymbol(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsPlan()) {
        DrawPlanAircraft(canvas, nd);
    } else if (nd.MapViewShown()) {
        // The apex, not the middle of the triangle, marks the aircraft's position.
        canvas.Stroke(Polygon({{0, 0}, {-12, 29}, {12, 29}}).Moved(nd.centre), nd.colors.white);
    } else {
        DrawStickAircraft(canvas, nd);
    }
}
