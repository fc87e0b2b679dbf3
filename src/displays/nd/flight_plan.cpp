/*
 * Draws the flight plan's routes, vertical path points and runways on the map, and separately the
 * vertical profile with its swath. Map items start as positions on the earth and are projected
 * just before drawing, so lengths and offsets are worked out in nautical miles. Calls run from the
 * routes to the runways, which puts later items on top of earlier ones. The profile is painted
 * into a box that its frame returns, and only a successful profile lets the swath appear.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "common/numeric.h"
#include "displays/nd/layers.h"
#include "displays/overlays/route_layer.h"
#include "displays/overlays/vertical_situation.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/core/nd_data.h"
#include "state/perf/path_points.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"

namespace {

// The array of step climbs must hold at least this many, since taking the first ten of a shorter
// span is undefined.
constexpr int kStepClimbsShown = 10;

constexpr int kLastRunwayRangeIndex = 3;
constexpr double kNmPerFoot = 0.3048 / kMetresPerNm;
constexpr double kCentrelineNm = 14.2;

// At the shortest range. They double with it, so that the symbol keeps its width.
constexpr double kRunwayHalfWidthFt = 300;
constexpr double kRunwayLabelOffsetNm = 0.25;

constexpr double kSwathHalfWidthNm = 1;

// A modification with an offset shows as its offset path alone.
void DrawRouteLayers(Canvas& canvas, const NdFrameContext& nd) {
    const auto draw = [&](NdRouteListKind kind) { DrawNdRoute(canvas, nd.side, nd.display, kind, nd.layout); };
    draw(NdRouteListKind::Active);
    // With no offset the modification shows as itself; with one, the last step below draws its
    // offset path in its place.
    if (g_RouteModPending && g_LateralOffset.mod == 0) draw(NdRouteListKind::Modified);
    if (g_LateralOffset.active != 0) draw(NdRouteListKind::ActiveOffset);
    if (g_RouteActivated && g_RouteModPending && !g_ModRoute.Empty() && g_LateralOffset.mod != 0) {
        draw(NdRouteListKind::ModifiedOffset);
    }
}

// The position meant for display is preferred, with the computed one as the fallback.
LatLon MarkerPosition(const PathPosition& point) {
    return IsValidPosition(point.Shown()) ? point.Shown() : point.position;
}

void DrawVnavPoints(Canvas& canvas, const NdFrameContext& nd) {
    const auto mark = [&](LatLon position, const char* label) {
        // Points that do not exist come here with an invalid position, so callers need not check.
        if (!IsValidPosition(position)) return;
        const Point at = nd.Project(position);
        canvas.Stroke(Circle(at, 5), nd.colors.green);
        canvas.Text(label, at + Point{5, -6}, {12, nd.colors.green}, Anchor::TopLeft);
    };
    for (const PathPosition& step : std::span(g_StepClimbPoints).first(kStepClimbsShown)) {
        mark(MarkerPosition(step), "S/C");
    }
    mark(MarkerPosition(g_TopOfClimbPoint), "T/C");
    mark(MarkerPosition(g_TopOfDescentPoint), "T/D");
    mark(g_EndOfDescentPoint.position, "E/D");

    // The two ends of a speed restriction have no label, and the deceleration next to it is shown as well.
    int index = std::min<int>(g_DescentPathPointCount, g_DescentPathPoints.size()) - 1;
    // The index is that of the last point, limited to the array's size; with no points it is -1
    // and both checks fail.
    if (index >= 0 && g_DescentPathPoints[index].kind == DescentPointKind::Restriction) {
        mark(MarkerPosition(g_DescentPathPoints[index]), "");
        mark(MarkerPosition(g_DescentPathPoints[index].second), "");
        // Back to the point before the restriction. There may be none, hence the second check of
        // the index.
        --index;
    }
    if (index >= 0) mark(MarkerPosition(g_DescentPathPoints[index]), "DECEL");
}

void DrawRunway(Canvas& canvas, const NdFrameContext& nd, const RunwaySymbol& runway) {
    const LatLon threshold = runway.threshold;
    if (!IsValidPosition(threshold)) return;
    const double course = runway.heading - MagVarAt(threshold);
    const double lengthNm = runway.length * kNmPerFoot;
    // ldexp multiplies by a power of two: at range index 3 the half width is 300 x 8 = 2400 ft.
    const double halfWidthNm = std::ldexp(kRunwayHalfWidthFt * kNmPerFoot, nd.rangeIndex);
    const auto line = [&](LatLon from, LatLon to, const Pen& pen) {
        canvas.Line(nd.Project(from), nd.Project(to), pen);
    };

    // Only the two long sides are drawn; the ends stay open.
    for (double abeamDeg : {-90, 90}) {
        const LatLon corner = DestinationPoint(threshold, course + abeamDeg, halfWidthNm);
        line(corner, DestinationPoint(corner, course, lengthNm), nd.colors.white);
    }

    const Pen dashed = Pen(nd.colors.white).Dashed({10, 4});
    const LatLon farEnd = DestinationPoint(threshold, course, lengthNm);
    // The dashed centreline runs outwards from both ends and leaves the runway itself empty.
    line(DestinationPoint(threshold, course - 180, kCentrelineNm), threshold, dashed);
    line(farEnd, DestinationPoint(farEnd, course, kCentrelineNm), dashed);

    const LatLon label = DestinationPoint(threshold, course - 90, std::ldexp(kRunwayLabelOffsetNm, nd.rangeIndex));
    canvas.Text(runway.label, nd.Project(label), {12, nd.colors.white});
}

// Gives the box that is left for the profile.
Rect DrawVsdFrame(Canvas& canvas, const NdFrameContext& nd) {
    const double x = nd.centre.x;
    if (nd.IsFullSize()) {
        canvas.FillAndStroke(Rect{x - 145, 280, 290, 125}, kBlack, nd.colors.white);
        // One unit inside the border just drawn, so that the profile does not paint over it.
        return {x - 145, 281, 290, 123};
    }
    canvas.Line({x - 128, 304}, {x + 126, 304}, nd.colors.white);
    canvas.Fill(Rect{x - 129, 305, 256, 105}, kBlack);
    return {x - 127, 306, 252, 101};
}

// The strip of ground that the profile shows. It opens towards the inside of a turn, by the bank that the attitude
// indicators show.
void DrawVsdSwath(Canvas& canvas, const NdFrameContext& nd) {
    const Pen pen = Pen(nd.colors.cyan).Dashed({8, 8});
    const Point toRight{nd.ToPixels(kSwathHalfWidthNm), 0};
    const double bankRightDeg = -IndicatorBankLeftDeg();
    // With 20 degrees of right bank the right line turns to 20 and the left stays at 0; in a left
    // bank it is the left line that turns.
    canvas.Stroke(Spoke(nd.centre + toRight, 0, nd.radius, std::max(bankRightDeg, 0.0)), pen);
    canvas.Stroke(Spoke(nd.centre - toRight, 0, nd.radius, std::min(bankRightDeg, 0.0)), pen);
}

} // namespace

void DrawFlightPlan(Canvas& canvas, const NdFrameContext& nd) {
    // The plan view needs no IRS in navigation mode, while the map does.
    const bool hasMap = nd.IsPlan() || (nd.IsMap() && nd.IrsInNav());
    if (!hasMap || nd.fmcUnavailable || nd.irsTestFlags) return;
    DrawRouteLayers(canvas, nd);
    DrawVnavPoints(canvas, nd);
    // Runways come last because this return ends the function on the longer ranges.
    if (nd.rangeIndex > kLastRunwayRangeIndex) return;
    for (const RunwaySymbol& runway : g_NdRunways) DrawRunway(canvas, nd, runway);
}

void DrawVerticalSituation(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.VsdSelected()) return;
    const Rect box = DrawVsdFrame(canvas, nd);
    const VsdView view{nd.display, nd.side, nd.irs, nd.fmc, box, nd.layout, nd.centre.y};
    // The profile must stay on the left of the &&: it is drawn by this call, and behind the swath
    // setting it would vanish whenever the swath is off.
    if (DrawVerticalSituationDisplay(canvas, view) && g_VsdSwathEnabled) DrawVsdSwath(canvas, nd);
}
